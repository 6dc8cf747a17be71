/*
 * Calls Store directly, without a server, and checks dates, queries, the rights of each sender and
 * the merging of ranking records. The fixture's store takes its time from `now`, which moves only
 * when a test moves it, so update dates can be compared exactly. Saves go out as `owner`, who
 * makes the records, or as `stranger`, who has another installation secret. ExpectRefused compares
 * the whole store before and after. Some tests open the same file through Database as well, to
 * hold its write lock or to put in rows that Save would not make.
 */
#include "backend/Store.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "backend/Schema.h"
#include "backend/Secrets.h"
#include "backend/Wire.h"
#include "support/TempFolder.h"

namespace brisken::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Reads in binary, so that two results are equal only if the files match byte for byte. A file
// that is not there gives an empty string.
std::string Contents(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

class StoreTest : public testing::Test {
protected:
    // Saves without an id, which makes a new record that belongs to `owner`, and returns it as the
    // store answered it.
    Record Create(const std::string& className, Fields fields) {
        const Reply reply = store.Save({.className = className, .set = std::move(fields)}, owner);
        EXPECT_TRUE(reply.IsOk()) << reply.reason;
        return reply.records.at(0);
    }

    Record Get(const std::string& className, const std::string& id) {
        return store.Find(Query(className).Equal(OBJECT_ID, id)).records.at(0);
    }

    // Keeps the order of the reply, so the tests can check sorting too. Each record found must
    // have a `userName`, as the result is used without a test for null.
    std::vector<std::string> Names(const Query& query) {
        const Reply reply = store.Find(query);
        EXPECT_TRUE(reply.IsOk()) << reply.reason;
        std::vector<std::string> names;
        for (const Record& record : reply.records) names.push_back(*record.Find<std::string>("userName"));
        return names;
    }

    // The records of every class in the schema as one text, to be compared before and after.
    std::string Everything() {
        std::string all;
        for (const Schema& schema : Schema::All()) all += wire::Encode(store.Find(Query(schema.name)));
        return all;
    }

    // Each refused save must give a reason and leave every record, update dates included, as it was.
    void ExpectRefused(Status status, const std::string& sender, const std::vector<Change>& changes) {
        const std::string before = Everything();
        // Moves the clock after the snapshot; otherwise a refused save that refreshed an update
        // date would write the same moment and go unseen.
        now.ticks += Date::TICKS_PER_SECOND;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // One save for each change, so a refusal cannot be owed to another change in the list.
            const Reply reply = store.Save(changes[i], sender);
            EXPECT_EQ(reply.status, status) << "case " << i << ": " << reply.reason;
            EXPECT_THAT(reply.reason, Not(IsEmpty()));
        }
        EXPECT_EQ(Everything(), before);
    }

    const std::string owner = SecureCode(INSTALLATION_SECRET_LENGTH);
    const std::string stranger = SecureCode(INSTALLATION_SECRET_LENGTH);
    TempFolder folder;
    // Declared before the store, whose clock reads it through `this`, possibly as early as its
    // constructor.
    Date now = *Date::Parse("2027-01-05T10:00:00Z");
    Store store{folder / "store", {.practiceRivals = false, .clock = [this] { return now; }}};
};

TEST(Date, ReadsOnlyRealMoments) {
    EXPECT_EQ(Date::Parse("0001-01-01T00:00:00Z"), Date{0});
    // Ticks are 100 ns long and count from the start of year 1. 1970 begins at
    // 621,355,968,000,000,000, and half a second adds 5,000,000.
    EXPECT_EQ(Date::Parse("1970-01-01T00:00:00.5Z"), Date{621'355'968'005'000'000});
    for (const char* text :
         {"0001-01-01T00:00:00.0000000Z", "2024-02-29T13:14:15.0000016Z", "9999-12-31T23:59:59.9999999Z"}) {
        // ToText writes all seven digits of the fraction, so just texts that have seven come back
        // the same.
        EXPECT_EQ(Date::Parse(text).value().ToText(), text);
    }
    // Among them a missing zone letter, 29 February in a year that is no leap year, the year 0,
    // the hour 24, a negative second and a fraction of eight digits, one finer than a tick.
    for (const char* text : {"", "Z", "2027-01-05T10:00:00", "2027-02-29T10:00:00Z", "0000-12-31T00:00:00Z",
                             "2027-01-05T24:00:00Z", "2027-01-05T10:00:-1Z", "2027-01-05T10:00:00.12345678Z"}) {
        EXPECT_EQ(Date::Parse(text), std::nullopt) << text;
    }
}

TEST_F(StoreTest, NewFileIsSeededOnceWithRivalsForEveryPrefectureAndRatio) {
    { const Store first(folder / "seeded"); }
    // Opens the file that the first store has filled and closed; a second filling would show as
    // two ServerData records or 94 rivals.
    Store seeded(folder / "seeded");
    EXPECT_EQ(seeded.Find(Query("ServerData")).records.size(), 1u);

    const std::vector<Record> rivals = seeded.Find(Query("UserData")).records;
    ASSERT_EQ(rivals.size(), 47u);
    std::set<int> addresses;
    std::set<int> ratioTenths;
    for (const Record& rival : rivals) {
        for (const Key& key : Schema::Named("UserData").keys) {
            // A rival has a value for every plain key and for no key of another role.
            EXPECT_EQ(rival.fields.contains(key.name), key.role == KeyRole::Plain) << key.name;
        }
        addresses.insert(*rival.Find<int>("address"));
        // The ratio is kept as the latitude. Ten times 0.5 gives 5, so the set must hold the
        // eleven steps from 0 to 10.
        ratioTenths.insert(static_cast<int>(rival.Find<GeoPoint>("battleWinPercentage")->latitude * 10));
        // Writing a rival's own fields back shows that they fit the schema. The next line shows
        // that an ordinary sender has no right to change one.
        EXPECT_TRUE(seeded.SaveAsOperator({{"UserData", rival.objectId, rival.fields}}).IsOk());
        EXPECT_EQ(seeded.Save({"UserData", rival.objectId, {{"age", 1}}}, stranger).status, Status::Forbidden);
    }
    EXPECT_EQ(addresses.size(), 47u);
    EXPECT_THAT(ratioTenths, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(StoreTest, LeavesAFileThatIsNoStoreAlone) {
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before it is read.
    std::ofstream(folder / "text") << std::string(500, 'x');
    // A sound database, but with a table that is not the store's: being readable as a database is
    // not enough to be taken over.
    Database(folder / "other").Run("CREATE TABLE progress (points)");
    for (const char* name : {"text", "other"}) {
        const std::string before = Contents(folder / name);
        EXPECT_THROW(Store(folder / name), std::runtime_error) << name;
        EXPECT_EQ(Contents(folder / name), before) << name;
    }
}

TEST_F(StoreTest, SaveKeepsOtherKeysAndAlwaysRefreshesTheUpdateDate) {
    // The quote and the SQL after it must come back as plain text.
    const std::string hostileName = "'); DROP TABLE UserData; --たろう";
    const Record made = Create("UserData", {{"userName", hostileName}, {"loginTime", Date{}}, {"age", 9}});
    // One tick is the smallest step, so even that must show in the update date.
    now.ticks += 1;
    ASSERT_TRUE(store.Save({"UserData", made.objectId, {{"age", 10}}, {"battleWin"}}, owner).IsOk());
    now.ticks += 1;

    // Neither sets nor counts anything, yet must move the update date. The reply also shows that
    // `battleWin`, absent until the save before, started at 1.
    const Record saved = store.Save({"UserData", made.objectId}, owner).records.at(0);
    EXPECT_EQ(saved.fields, (Fields{{"userName", hostileName}, {"loginTime", Date{}}, {"age", 10}, {"battleWin", 1}}));
    EXPECT_EQ(saved.createDate, made.createDate);
    EXPECT_EQ(saved.updateDate, now);
}

// Another process holds the write lock, so the save waits for it; finds go on meanwhile and see what was committed.
TEST_F(StoreTest, FindsGoOnWhileASaveWaitsToWrite) {
    const Record player = Create("UserData", {{"userName", "たろう"}});
    Database operatorsConnection(folder / "store");
    // Optional, so that the transaction can be ended in the middle of the test.
    std::optional<Database::Transaction> holding;
    holding.emplace(operatorsConnection, Database::Transaction::Write);
    // Changes no value, but leaves an uncommitted write in the file while the finds run.
    operatorsConnection.Run("UPDATE UserData SET updateDate = updateDate");

    std::atomic<bool> saved = false;
    std::jthread saving([&] {
        EXPECT_TRUE(store.Save({"UserData", player.objectId, {}, {"battleWin"}}, owner).IsOk());
        saved = true;
    });
    // Time for the save to reach the lock. `battleWin` is still absent afterwards, so the finds
    // give null.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get("UserData", player.objectId).Find<int>("battleWin"), nullptr);
    EXPECT_FALSE(saved);

    holding->Commit();
    holding.reset();
    saving.join();
    EXPECT_EQ(*Get("UserData", player.objectId).Find<int>("battleWin"), 1);
}

// The saves that queue up behind the lock are written together; a refused one among them changes nothing.
TEST_F(StoreTest, SavesWrittenTogetherAreEachAllOrNothing) {
    const Record player = Create("UserData", {{"userName", "たろう"}});
    Database operatorsConnection(folder / "store");
    std::optional<Database::Transaction> holding;
    holding.emplace(operatorsConnection, Database::Transaction::Write);
    {
        std::vector<std::jthread> senders;
        for (int i = 0; i < 9; ++i) {
            // 0, 3 and 6 are strangers and the other six are the owner. A stranger's win also sets
            // the name, which makes it Forbidden as a whole.
            senders.emplace_back([&, isOwner = i % 3 != 0] {
                const Change win{
                    "UserData", player.objectId, isOwner ? Fields{} : Fields{{"userName", "じろう"}}, {"battleWin"}};
                EXPECT_EQ(store.Save(win, isOwner ? owner : stranger).status, isOwner ? Status::Ok : Status::Forbidden);
            });
        }
        // Half written when it fails.
        senders.emplace_back([&] {
            // The first change is good and the second names no class, so the win already written
            // must be taken back.
            const std::vector<Change> halfWrong = {{"UserData", player.objectId, {}, {"battleWin"}}, {"NoSuchClass"}};
            EXPECT_EQ(store.SaveAsOperator(halfWrong).status, Status::Malformed);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Must come before the end of the scope, where the senders are joined: they wait for this
        // lock. Nothing was written under it, so there is nothing to commit.
        holding.reset();
    }
    const Record saved = Get("UserData", player.objectId);
    // One for each of the owner's saves. A count of 7 would mean that the half of the operator's
    // save stayed, and more that strangers' wins did.
    EXPECT_EQ(*saved.Find<int>("battleWin"), 6);
    EXPECT_EQ(*saved.Find<std::string>("userName"), "たろう");
}

TEST_F(StoreTest, ConditionsOrderAndLimit) {
    for (int age : {2, 0, 3, 1}) Create("UserData", {{"userName", std::to_string(age)}, {"age", age}});
    const auto users = [] { return Query("UserData").Ascending("age"); };
    EXPECT_THAT(Names(users().Equal("age", 2)), ElementsAre("2"));
    EXPECT_THAT(Names(users().NotEqual("age", 2)), ElementsAre("0", "1", "3"));
    // 7 matches no record and does no harm; the order comes from the query, not from the list. An
    // empty list, two lines on, matches nothing.
    EXPECT_THAT(Names(users().In("age", {3, 0, 7})), ElementsAre("0", "3"));
    EXPECT_THAT(Names(users().NotIn("userName", {"3", "0"})), ElementsAre("1", "2"));
    EXPECT_THAT(Names(users().In("age", {})), IsEmpty());
    EXPECT_THAT(Names(users().AtLeast("age", 1).Less("age", 3)), ElementsAre("1", "2"));
    // `users` already sorts upwards by age, and the later order on the same key wins.
    EXPECT_THAT(Names(users().Descending("age").Limit(2)), ElementsAre("3", "2"));
    // No record here has a `club`. An absent value is not "unequal" to 0, so the condition leaves
    // them all out.
    EXPECT_THAT(Names(users().NotEqual("club", 0)), IsEmpty());
}

TEST_F(StoreTest, GeoBoxIncludesItsEdgesAndNearnessGoesRoundTheGlobe) {
    const auto add = [&](const char* name, GeoPoint ratio, GeoPoint place) {
        Create("UserData", {{"userName", name}, {"battleWinPercentage", ratio}, {"geoPoint", place}});
    };
    // The ratios test the box, from 0.25 to 0.75 with a longitude of exactly 0. "above" is the
    // next double after 0.75, and "aside" has a longitude of 0.001. The places test the distance
    // from longitude 179 on the equator: "high edge" is 2 degrees away across the date line, "low
    // edge" 29, "aside" about 91 over the pole and "above" 180.
    add("low edge", {0.25, 0}, {0, 150});
    add("high edge", {0.75, 0}, {0, -179});
    add("above", {std::nextafter(0.75, 1.0), 0}, {0, -1});
    add("aside", {0.5, 0.001}, {89, 0});

    EXPECT_THAT(Names(Query("UserData").WithinBox("battleWinPercentage", {0.25, 0}, {0.75, 0})),
                UnorderedElementsAre("low edge", "high edge"));
    // Leaves out "low edge" to show a condition at work beside the nearness order. By plain
    // subtraction "high edge" would be 358 degrees away and come last.
    EXPECT_THAT(Names(Query("UserData").Near("geoPoint", {0, 179}).NotEqual("userName", "low edge")),
                ElementsAre("high edge", "aside", "above"));
    EXPECT_THAT(Names(Query("UserData").Near("geoPoint", {0, 179}).Limit(2)), ElementsAre("high edge", "low edge"));
}

TEST_F(StoreTest, RefusesRequestsThatDoNotFitTheSchema) {
    const std::string id = Create("UserData", {{"userName", "あい"}}).objectId;
    // The second case sets a good age beside a bad key, so it also shows that the good part is not
    // kept. "\xE3\x81" is a UTF-8 character without its last byte. The last two count up a text,
    // and set and count the same key at once.
    ExpectRefused(Status::Malformed, owner,
                  {
                      {"UserData; DROP TABLE UserData"},
                      {"UserData", id, {{"age", 5}, {"age] = 1 --", 1}}},
                      {"UserData", id, {{"owner", "me"}}},
                      {"UserData", id, {{OBJECT_ID, "chosen"}}},
                      {"UserData", id, {{"age", "nine"}}},
                      {"UserData", id, {{"userName", "\xE3\x81"}}},
                      {"UserData", id, {{"takeoverId", ""}}},
                      {"UserData", id, {{"loginTime", Date{-1}}}},
                      {"UserData", id, {{"geoPoint", GeoPoint{NAN, 0}}}},
                      {"UserData", id, {}, {"userName"}},
                      {"UserData", id, {{"age", 1}}, {"age"}},
                  });
    ExpectRefused(Status::TooLarge, owner, {{"UserData", id, {{"userName", std::string(5000, 'a')}}}});
    ExpectRefused(Status::NotFound, owner, {{"UserData", "nobody"}});
    // An empty secret is refused even for a new player, which any other sender may make.
    ExpectRefused(Status::Unauthorised, "", {{"UserData"}});

    for (const Query& query : {
             // A table of SQLite's own, which is no class of the schema. The others use a
             // condition, order or limit that the schema does not allow, such as nearness on a
             // number or nearness together with another order.
             Query("sqlite_schema"),
             Query("UserData").Equal("1=1 OR age", 1),
             Query("UserData").Ascending("owner"),
             Query("UserData").Limit(-1),
             Query("UserData").Near("age", {}),
             Query("UserData").Near("geoPoint", {}).Ascending("age"),
         }) {
        EXPECT_EQ(store.Find(query).status, Status::Malformed) << wire::Encode(query);
    }
}

TEST_F(StoreTest, StrangerMayOnlyReportABattle) {
    const std::string id = Create("UserData", {{"userName", "あい"}, {"takeoverId", "rightCode1"}}).objectId;
    const std::string serverId = store.Find(Query("ServerData")).records.at(0).objectId;
    // A second player, whose code is real but must not open the first one's record.
    Create("UserData", {{"takeoverId", "otherCode1"}});
    // Even a save that changes nothing is refused, as it would move the update date. A permitted
    // win does not carry a name along with it, and a result may be counted but not set, as with
    // the 99.
    ExpectRefused(Status::Forbidden, stranger,
                  {
                      {"UserData", id},
                      {"UserData", id, {{"battleChallenged", 0}, {"loginTime", now}}},
                      {"UserData", id, {{"userName", "ばか"}}, {"battleWin"}},
                      {"UserData", id, {{"takeoverId", "myOwnCode1"}}},
                      {"UserData", id, {{"userName", "ばか"}}, {}, "otherCode1"},
                      {"UserData", id, {{"battleLose", 99}}},
                      {"UserData", id, {}, {"battleChallenged"}},
                      {"UserData", id, {{"battleWinPercentage", GeoPoint{0.5, 9}}}},
                      {"ServerData"},
                      {"ServerData", serverId, {{"field", 0}, {"android_status", 2}}},
                      {"ServerData", serverId, {}, {"android_version"}},
                  });
    // A takeover code belongs to a player, so sending one with ServerData is malformed, although
    // the code itself is right.
    ExpectRefused(Status::Malformed, stranger, {{"ServerData", serverId, {{"android_status", 2}}, {}, "rightCode1"}});

    // What a stranger may send: the new ratio, with a longitude of 0, and one more win.
    const Change report{"UserData", id, {{"battleWinPercentage", GeoPoint{1, 0}}}, {"battleWin"}};
    EXPECT_TRUE(store.Save(report, stranger).IsOk());
    EXPECT_TRUE(store.Save({"ServerData", serverId, {{"field", 0}}}, stranger).IsOk());
    // The accepted report has given the stranger no further rights.
    ExpectRefused(Status::Forbidden, stranger, {{"UserData", id, {{"age", 1}}}});
}

TEST_F(StoreTest, TakeOverMovesThePlayerAndSpendsTheCode) {
    const std::string id = Create("UserData", {{"takeoverId", "firstCode1"}}).objectId;
    // The stranger proves the right to the player with the old code and sets a new one in the same
    // save.
    ASSERT_TRUE(store.Save({"UserData", id, {{"takeoverId", "laterCode1"}}, {}, "firstCode1"}, stranger).IsOk());

    EXPECT_TRUE(store.Save({"UserData", id, {{"age", 1}}}, stranger).IsOk());
    // The first installation has lost the player, and the code that moved it no longer works, so
    // it cannot be used to move the player back.
    ExpectRefused(Status::Forbidden, owner, {{"UserData", id, {{"age", 2}}}, {"UserData", id, {}, {}, "firstCode1"}});
}

TEST_F(StoreTest, SecretsAreNeitherStoredNorReturnedNorSearchable) {
    const Record made = Create("UserData", {{"userName", "findable"}, {"takeoverId", "secretCode"}});
    EXPECT_FALSE(made.fields.contains("takeoverId"));
    // Looking for the code itself finds the player, as the store compares hashes. Looking for the
    // hash finds nothing, so knowing what is stored does not help to find a record.
    EXPECT_THAT(Names(Query("UserData").Equal("takeoverId", "secretCode")), ElementsAre("findable"));
    EXPECT_THAT(Names(Query("UserData").Equal("takeoverId", HashSecret("secretCode"))), IsEmpty());
    // These would tell something of the stored value or try several codes at once. The answer is
    // Forbidden and not Malformed, since the key does exist.
    for (const Query& query : {Query("UserData").Less("takeoverId", "t"), Query("UserData").Ascending("takeoverId"),
                               Query("UserData").In("takeoverId", {"a", "b"})}) {
        EXPECT_EQ(store.Find(query).status, Status::Forbidden);
    }

    // SQLite may still hold recent writes in the "-wal" file beside the store, so both are
    // searched. Finding the name first proves that the record is in these bytes; without that, the
    // absence of the secrets would mean nothing.
    const std::string onDisk = Contents(folder / "store") + Contents(folder / "store-wal");
    ASSERT_THAT(onDisk, HasSubstr("findable"));
    EXPECT_EQ(onDisk.find("secretCode"), std::string::npos);
    EXPECT_EQ(onDisk.find(owner), std::string::npos);
}

TEST_F(StoreTest, RankingRecordsOnlyGrowAndKeepThePlayersProfile) {
    const std::string player = Create("UserData", {{"userName", "あい"}, {"achieve1", 5}}).objectId;
    // Sent with a wrong name. The checks at the end show that the store took the name from the
    // player's own record.
    const Record row = Create("DailyRanking", {{"userId", player}, {"month", "2027/01"}, {"userName", "ばか"}});
    const std::string day = Create("ProfileRanking", {{"day", "2027/01/05"}, {"club_art", 1}}).objectId;
    // A sender may not set a count back, move a record to another player or day, count up a
    // profile value, or make a record with a count below 0 or above 1.
    ExpectRefused(Status::Forbidden, stranger,
                  {
                      {"DailyRanking", row.objectId, {{"5days", 0}}},
                      {"DailyRanking", row.objectId, {{"userId", "someone"}}},
                      {"ProfileRanking", day, {{"club_art", 0}}},
                      {"ProfileRanking", day, {{"day", "1999/01/01"}}},
                      {"DailyRanking", row.objectId, {}, {"achieve1"}},
                      {"DailyRanking", "", {{"userId", player}, {"month", "2027/02"}, {"5days", -1000}}},
                      {"ProfileRanking", "", {{"day", "2027/01/06"}, {"club_art", 2}}},
                  });
    ExpectRefused(Status::NotFound, stranger, {{"DailyRanking", "", {{"userId", "nobody"}, {"userName", "あい"}}}});

    // Repeats the month as it is and brings a false name and `achieve1`. The save is accepted for
    // its `5days`, while the profile stays that of the player: 5, not 7.
    const Change win{
        "DailyRanking", row.objectId, {{"month", "2027/01"}, {"userName", "ばか"}, {"achieve1", 7}}, {"5days"}};
    ASSERT_TRUE(store.Save(win, stranger).IsOk());
    EXPECT_EQ(*row.Find<std::string>("userName"), "あい");
    EXPECT_EQ(*Get("DailyRanking", row.objectId).Find<std::string>("userName"), "あい");
    EXPECT_EQ(*Get("DailyRanking", row.objectId).Find<int>("achieve1"), 5);
}

// A make for a day or a player's month that has its record adds to it, whoever sends it, and answers with it.
TEST_F(StoreTest, RankingMakesForOneDayOrPlayersMonthAddUpInOneRecord) {
    const std::string player = Create("UserData", {{"userName", "あい"}}).objectId;
    // Each make also brings a 0 for another counter, as a new record brings all of them.
    const auto daily = [&](const char* month, const char* day) {
        Change make{"DailyRanking", "", {{"userId", player}, {"month", month}, {"5days", 0}, {"6days", 0}}};
        // Replaces the 0 of the chosen day, so a make counts one day and brings 0 for the other.
        make.set[day] = 1;
        return make;
    };
    const auto profile = [](const char* day, const char* counter) {
        Change make{"ProfileRanking", "", {{"day", day}, {"club_art", 0}, {"address_tokyo", 0}}};
        make.set[counter] = 1;
        return make;
    };
    const struct {
        const char* thing;
        Change make;
        const std::string& sender;
    } makes[] = {
        {"January", daily("2027/01", "5days"), owner},
        {"January", daily("2027/01", "5days"), stranger},
        {"January", daily("2027/01", "6days"), owner},
        {"February", daily("2027/02", "5days"), stranger},
        {"the 5th", profile("2027/01/05", "club_art"), owner},
        {"the 5th", profile("2027/01/05", "club_art"), stranger},
        {"the 5th", profile("2027/01/05", "address_tokyo"), owner},
        {"the 6th", profile("2027/01/06", "club_art"), owner},
    };
    std::map<std::string, std::set<std::string>> answeredIds;
    for (const auto& [thing, make, sender] : makes) {
        const Reply reply = store.Save(make, sender);
        ASSERT_TRUE(reply.IsOk()) << reply.reason;
        // Gathers the ids answered for each thing. One id in a set means that each of its makes
        // was answered with the same record.
        answeredIds[thing].insert(reply.records.at(0).objectId);
    }
    for (const auto& [thing, ids] : answeredIds) EXPECT_EQ(ids.size(), 1u) << thing;

    const auto count = [&](const Query& query, const char* counter) {
        const std::vector<Record> records = store.Find(query).records;
        EXPECT_EQ(records.size(), 1u) << wire::Encode(query);
        return records.empty() ? -1 : *records.front().Find<int>(counter);
    };
    const Query january = Query("DailyRanking").Equal("month", "2027/01");
    // Two makes from different senders add up to 2. The zeros that the third brings add nothing,
    // and its own 1 is found under `6days`.
    EXPECT_EQ(count(Query(january).NotEqual("5days", 0).Descending("5days"), "5days"), 2);
    EXPECT_EQ(count(january, "6days"), 1);
    EXPECT_EQ(count(Query("DailyRanking").Equal("month", "2027/02"), "5days"), 1);
    const Query fifth = Query("ProfileRanking").Equal("day", "2027/01/05");
    EXPECT_EQ(count(fifth, "club_art"), 2);
    EXPECT_EQ(count(fifth, "address_tokyo"), 1);
    EXPECT_EQ(count(Query("ProfileRanking").Equal("day", "2027/01/06"), "club_art"), 1);
}

// Stores written before makes were added up may hold several records for one thing.
TEST_F(StoreTest, AnOlderStoresRepeatsAreMergedIntoTheOldestOnOpening) {
    const std::string player = Create("UserData", {{"userName", "あい"}}).objectId;
    // Writes the rows past the store, whose Save would have added them to one record.
    Database older(folder / "store");
    // Made and saved at, counts and profile: "second" was saved last and "third" lacks a count.
    older.Run(
        "INSERT INTO DailyRanking (objectId, createDate, updateDate, userId, month, [5days], [6days], achieve1)"
        " VALUES ('first', 10, 50, ?1, '2027/01', 2, 0, 4), ('second', 20, 90, ?1, '2027/01', 1, 3, 5),"
        " ('third', 30, 30, ?1, '2027/01', 1, NULL, 6), ('alone', 15, 15, ?1, '2027/02', 7, 0, 1)",
        {player});
    // The later made row goes in first, so that the order in the table cannot pass for the order
    // of age.
    older.Run(
        "INSERT INTO ProfileRanking (objectId, createDate, updateDate, day, club_art, address_tokyo)"
        " VALUES ('later', 5, 5, '2027/01/05', 4, 0), ('earlier', 2, 9, '2027/01/05', 1, 2)");

    Store reopened(folder / "store");
    const auto only = [&](const Query& query) {
        std::vector<Record> records = reopened.Find(query).records;
        EXPECT_EQ(records.size(), 1u) << wire::Encode(query);
        return records.empty() ? Record{} : records.front();
    };
    const Record january = only(Query("DailyRanking").Equal("month", "2027/01"));
    // Made at 10, the oldest of the three, so its id stays. It takes the latest update date, 90.
    EXPECT_EQ(january.objectId, "first");
    EXPECT_EQ(january.updateDate, Date{90});
    // Counts are summed: 2 + 1 + 1 for `5days` and 0 + 3 for `6days`, where the missing value
    // counts as nothing. The profile is not summed but taken from "second", saved last: 5, and not
    // the 6 of "third", which was made last.
    EXPECT_EQ(*january.Find<int>("5days"), 4);
    EXPECT_EQ(*january.Find<int>("6days"), 3);
    EXPECT_EQ(*january.Find<int>("achieve1"), 5);
    // A month with a single record is left as it is, though the player is the same.
    EXPECT_EQ(only(Query("DailyRanking").Equal("month", "2027/02")).objectId, "alone");
    const Record fifth = only(Query("ProfileRanking").Equal("day", "2027/01/05"));
    EXPECT_EQ(fifth.objectId, "earlier");
    // 4 + 1 for `club_art` and 0 + 2 for `address_tokyo`, in the record made at 2.
    EXPECT_EQ(*fifth.Find<int>("club_art"), 5);
    EXPECT_EQ(*fifth.Find<int>("address_tokyo"), 2);
}

}  // namespace
}  // namespace brisken::backend
