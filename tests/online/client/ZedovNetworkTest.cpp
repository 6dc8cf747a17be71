/*
 * Checks the online client from end to end against both kinds of backend: how requests are timed
 * and fail, the server's status and clock, the account and its move to another device, battles
 * with their rankings, and the entrants of a tournament. Tests call the client through Call,
 * change records behind its back with Put and AddPlayer, and compare its copies in myData,
 * rivalData and rivalDataList with the store and the preferences. Several tests depend on the
 * order of their steps, because the client and the store carry state from one call to the next.
 */
#include <csignal>
#include <set>

#include "backend/Seed.h"
#include "data/PrefsUtility.h"
#include "online/client/OnlineTest.h"
#include "online/screens/OnlineAccessDialog.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using backend::Fields;
using backend::Value;
using GameSaveData::TournamentType;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using Net = ZedovNetwork;

constexpr double A_FEW_FRAMES = 0.06;

// Collects one field of each user, from the first `count` users at most.
template <class T>
std::vector<T> Column(const auto& users, T UserData::*field, std::size_t count = SIZE_MAX) {
    std::vector<T> column;
    for (const UserData& user : users) {
        if (column.size() < count) column.push_back(user.*field);
    }
    return column;
}

std::vector<std::string> StoredIds(const char* key) {
    return PrefsUtility::LoadList<std::string>(key);
}

// The queue

TEST_P(OnlineTest, ResultsWaitTwoSecondsAtFirstThenOneAndStandStillInAPause) {
    EXPECT_EQ(Call(&Net::CallTime), RESULT::SUCCESS);
    // The first request after a start takes a second longer than the ones that follow it.
    EXPECT_NEAR(seconds, 2, A_FEW_FRAMES);
    EXPECT_EQ(Call(&Net::CallTime), RESULT::SUCCESS);
    EXPECT_NEAR(seconds, 1, A_FEW_FRAMES);

    Time::SetScale(0);
    network->CallTime({});
    // The wait runs on game time: 200 frames at scale 0 bring it no nearer its end, and 65 frames
    // at scale 1 are then enough.
    Step(200);
    EXPECT_TRUE(network->GetAccessFlg());
    Time::SetScale(1);
    Step(65);
    EXPECT_FALSE(network->GetAccessFlg());
}

TEST_P(OnlineTest, PlainPanelStaysThreeSecondsAndOutlastsAChainedCall) {
    const auto dialog = Node::Create("Busy").Add<OnlineAccessDialog>();
    dialog->dialog = dialog->node.AddChild("Plain");
    dialog->findDialog = dialog->node.AddChild("Search");
    dialog->Hide();

    Call(&Net::CallTime);
    // With a plain panel to show, the first request takes three seconds instead of the two it
    // takes without a dialog.
    EXPECT_NEAR(seconds, 3, A_FEW_FRAMES);
    EXPECT_FALSE(dialog->IsShow());
    Call(&Net::CallFindRival);
    EXPECT_NEAR(seconds, 1, A_FEW_FRAMES);
    EXPECT_FALSE(network->popNaiveAd);

    // The callback starts a login before the first request has let go of the panel. After 200
    // frames the login is still running under the same panel, and 60 more frames end both.
    network->CallTime([&](ReturnData) { network->CallLogin({}); });
    Step(200);
    EXPECT_TRUE(network->GetAccessFlg() && dialog->IsShow());
    Step(60);
    EXPECT_FALSE(network->GetAccessFlg() || dialog->IsShow());
}

TEST_P(OnlineTest, EveryKindOfFailureEndsWithFalse) {
    network->debugError = true;
    EXPECT_EQ(Call(&Net::CallTime), RESULT::FALSE);

    // A new client also clears debugError, so the failures from here on come from being offline.
    StartDevice("phone", true);
    EXPECT_EQ(TrySignUp("わたし", 0), RESULT::FALSE);
    EXPECT_EQ(Call(&Net::CallGetProfileRanking), RESULT::FALSE);
    EXPECT_FALSE(Prefs::HasKey(Net::DEFINE_SIGN_UP));

    StartDevice("phone");
    // Nobody has signed up on this device, so there is no account to log in to.
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::FALSE);
    // Written into the file past the store's own interface: first a status record with an empty
    // number, then no record at all.
    backend::Database(folder / "store").Run("UPDATE ServerData SET nativeNum = NULL");
    EXPECT_EQ(Call(&Net::CallTime), RESULT::FALSE);
    backend::Database(folder / "store").Run("DELETE FROM ServerData");
    EXPECT_EQ(Call(&Net::CallTime), RESULT::FALSE);

    // Only a separate server can be killed, so the embedded run ends here.
    if (!server) return;
    server->End(SIGKILL);
    EXPECT_EQ(Call(&Net::CallGetDailyRanking, true), RESULT::FALSE);
}

// Status and clock

TEST_P(OnlineTest, ServerStatusDecidesWhetherTheChainGoesOn) {
    using STATUS = Net::SERVER_STATUS;
    // A stored version of 2 means an old client and wins even over a stop. A stored OLD status by
    // itself is reported but lets the chain go on. The rows that end the chain come first, because
    // a successful sign-up leaves the key and the running clock behind for the rows after it.
    const struct {
        int version;
        STATUS stored, reported;
        RESULT result;
    } cases[] = {
        {2, STATUS::STOP, STATUS::OLD, RESULT::OLD_VERSION},  {1, STATUS::STOP, STATUS::STOP, RESULT::SERVER_STOP},
        {1, STATUS::INFO, STATUS::INFO, RESULT::SERVER_INFO}, {1, STATUS::OLD, STATUS::OLD, RESULT::SUCCESS},
        {0, STATUS::NORMAL, STATUS::NORMAL, RESULT::SUCCESS},
    };
    // The iOS status differs from the Android one, so reading the wrong field would show. These
    // fields stay as they are while the loop changes only the version and the Android status.
    SetServerData({{"android_message", "点検中"}, {"iOS_status", 2}, {"appNum", 3}, {"showNativeData", ",4,"}});
    for (const auto& [version, stored, reported, result] : cases) {
        SetServerData({{"android_version", version}, {"android_status", static_cast<int>(stored)}});
        EXPECT_EQ(TrySignUp("わたし", 0), result);
        EXPECT_EQ(reply.serverData.status, reported);
        EXPECT_EQ(reply.serverData.message, "点検中");
        EXPECT_EQ(reply.serverData.appNum, 3);
        EXPECT_EQ(reply.serverData.showNativeData, ",4,");
        EXPECT_EQ(network->clock.startClockFlg, result == RESULT::SUCCESS);
        EXPECT_EQ(Prefs::HasKey(Net::DEFINE_SIGN_UP), result == RESULT::SUCCESS);
    }
}

TEST_P(OnlineTest, ClockIsTheServersInJapanAndMovesWithTheGame) {
    // SetUp may have shifted the client's clock to match the calendar. Without the shift the
    // server's own time shows through, 9 hours ahead for Japan.
    network->debugAddHour = 0;
    const DateTime serverNow = server ? DateTime(backend::Date::Now().ticks) : CALENDAR_START;
    Call(&Net::CallTime);
    const DateTime synchronised = network->GetClock();
    EXPECT_NEAR((synchronised - serverNow).TotalHours(), 9, 0.1);
    EXPECT_EQ(network->StaminaHeal(), 0);

    // At this scale a second of frames is a minute of game time, so 11 seconds make 11 minutes.
    Time::SetScale(60);
    Step(11 * Time::FRAME_RATE);
    EXPECT_NEAR((network->GetClock() - synchronised).TotalMinutes(), 11, 0.02);
    EXPECT_EQ(network->StaminaHeal(), 1);
    network->StaminaHealed(1, false);
    // A point takes ten minutes. One of the eleven is left over once the point is taken, so the
    // next is due in just under nine.
    EXPECT_THAT(network->StaminaWaitingTime(), testing::StartsWith("08:5"));
}

// The account

TEST_P(OnlineTest, SignUpIsRememberedAndLogsInAfterARestart) {
    const std::string id = SignUp("はなこ", 26);
    const DateTime signedUp = network->clock.startClockTime;
    // The clock runs on Japanese time and these two times are in UTC, hence the 9 hours taken off.
    // The profile is then locked for seven days.
    EXPECT_EQ(network->myData.loginTime, signedUp.AddHours(-9));
    EXPECT_EQ(network->myData.editableTime, signedUp.AddHours(-9).AddDays(7));
    const Fields expected = {
        {"userName", "はなこ"}, {"kindPen", 5},     {"penColor", 2},  {"gender", 1},   {"age", 14},
        {"subject", 3},         {"club", 18},       {"address", 26},  {"tactics", 2},  {"achieve1", 11},
        {"achieve2", 168},      {"achieveLink", 7}, {"battleWin", 0}, {"noBattle", 0}, {"platform", 2}};
    EXPECT_THAT(Player(id), IsSupersetOf(expected));
    const std::string code = Prefs::GetString(Net::DEFINE_TAKEOVER_ID);
    // Ten characters, none of them 0, o, O, l or I.
    EXPECT_THAT(code, testing::MatchesRegex("[1-9a-km-np-zA-HJ-NP-Z]{10}"));

    // Twenty challenges keep a player out of the searches; the login after the restart sets the
    // count back to 0.
    Put({"UserData", id, {{"battleChallenged", 20}}});
    StartDevice("phone");
    ASSERT_EQ(Call(&Net::CallLogin), RESULT::SUCCESS);
    EXPECT_EQ(network->myData.userId, id);
    EXPECT_EQ(network->myData.userName, "はなこ");
    EXPECT_EQ(network->myData.color, 2);
    EXPECT_EQ(network->myData.battleChallenged, 0);
    EXPECT_EQ(network->myData.loginTime, network->clock.startClockTime);
    EXPECT_EQ(Prefs::GetInt(Net::DEFINE_SIGN_UP), 1);
    EXPECT_EQ(Prefs::GetInt(Net::DEFINE_USER_ADDRESS), 26);
    EXPECT_EQ(Prefs::GetString(Net::DEFINE_TAKEOVER_ID), code);
}

TEST_P(OnlineTest, StrangerWhoKnowsTheIdCanNeitherLogInNorRename) {
    const std::string id = SignUp();
    const Fields before = Player(id);
    StartDevice("stranger");
    // The id is all this device has. It lacks what the first device stored at sign-up, so both
    // login and update are refused.
    network->ChangeId(id);
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::FALSE);
    network->myData.userName = "のっとり";
    EXPECT_EQ(Call(&Net::CallUpdateUserData, false), RESULT::FALSE);
    // The whole record is compared, so a refused request must not have touched any field.
    EXPECT_EQ(Player(id), before);
}

TEST_P(OnlineTest, TakeOverMovesThePlayerToTheNewDevice) {
    const std::string id = SignUp("ひっこし");
    const std::string code = Prefs::GetString(Net::DEFINE_TAKEOVER_ID);

    StartDevice("new phone");
    // The new phone has a code of its own before the move, and the move replaces it with another.
    const std::string ownCode = Prefs::GetString(Net::DEFINE_TAKEOVER_ID);
    EXPECT_EQ(Call(&Net::CallTakeOver, "wrongCode1"), RESULT::NOT_FOUND);
    ASSERT_EQ(Call(&Net::CallTakeOver, code), RESULT::SUCCESS);
    EXPECT_EQ(network->myData.userName, "ひっこし");
    EXPECT_EQ(Prefs::GetString(Net::DEFINE_USER_ID), id);
    EXPECT_NE(Prefs::GetString(Net::DEFINE_TAKEOVER_ID), ownCode);
    EXPECT_EQ(Call(&Net::CallUpdateUserData, false), RESULT::SUCCESS);

    StartDevice("phone");
    // The first phone has lost the account. The code that moved it is used up, while the one the
    // new phone held before the move now finds the player.
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::FALSE);
    EXPECT_EQ(Call(&Net::CallTakeOver, code), RESULT::NOT_FOUND);
    EXPECT_EQ(Call(&Net::CallTakeOver, ownCode), RESULT::SUCCESS);
}

TEST_P(OnlineTest, UpdateSendsOnlyTheProfileAndRestartsTheLockWhenAsked) {
    const std::string id = SignUp();
    // The record changes without the client knowing, which still counts 0 wins. If the update sent
    // the tally too, the 4 would be lost.
    Put({"UserData", id, {{"battleWin", 4}, {"editableTime", backend::Date()}}});
    network->myData.userName = "かいめい";
    network->myData.noBattle = 1;
    ASSERT_EQ(Call(&Net::CallUpdateUserData, false), RESULT::SUCCESS);
    EXPECT_THAT(Player(id), IsSupersetOf(Fields{{"userName", "かいめい"}, {"noBattle", 1}, {"battleWin", 4}}));
    // Without the request to restart the lock, the client takes over the time stored in the
    // record.
    EXPECT_EQ(network->myData.editableTime, DateTime());
    EXPECT_EQ(Prefs::GetString(Net::DEFINE_USER_NAME), "かいめい");

    ASSERT_EQ(Call(&Net::CallUpdateUserData, true), RESULT::SUCCESS);
    EXPECT_EQ(network->myData.editableTime, network->clock.startClockTime.AddHours(-9).AddDays(7));
}

// Battles

TEST_P(OnlineTest, RivalsComeFromAWindowAroundThePlayersRatio) {
    const std::string me = SignUp();
    const std::string other = AddPlayer("あいて");
    // The pairs lie close to the edges of the window. A player at 0 finds 1-9, a ratio of 0.1, but
    // not 1-8 at 0.111. The window also shifts with the player's own ratio: 14-6 (0.7) misses 11-9
    // (0.55), while 10-4 (0.714) finds it.
    const struct {
        int myWins, myLosses, wins, losses;
        bool isFound;
    } cases[] = {
        {1, 19, 0, 0, true},   {0, 0, 1, 9, true},   {0, 0, 1, 8, false}, {14, 6, 3, 1, true},
        {14, 6, 11, 9, false}, {10, 4, 11, 9, true}, {10, 4, 3, 1, true}, {11, 4, 3, 1, false},
        {11, 4, 5, 2, true},   {8, 1, 13, 7, false}, {9, 1, 13, 7, true}, {9, 1, 11, 9, false},
    };
    for (const auto& [myWins, myLosses, wins, losses, isFound] : cases) {
        Put({"UserData", me, Tally(myWins, myLosses)});
        Put({"UserData", other, Tally(wins, losses)});
        // The search goes by the client's own copy of the tally, so the login has to fetch the new
        // one first.
        ASSERT_EQ(Call(&Net::CallLogin), RESULT::SUCCESS);
        EXPECT_EQ(Call(&Net::CallFindRival), isFound ? RESULT::SUCCESS : RESULT::FALSE)
            << myWins << "-" << myLosses << " against " << wins << "-" << losses;
    }
}

TEST_P(OnlineTest, RivalsAreDrawnFromTheLatestFiftyWhoTakeBattles) {
    SignUp();
    // One takes no battles and the other has been challenged 20 times already, so neither can be
    // drawn.
    AddPlayer("declines", {{"noBattle", 1}});
    AddPlayer("besieged", {{"battleChallenged", 20}});
    EXPECT_EQ(Call(&Net::CallFindRival), RESULT::FALSE);

    // The age doubles as the login time. The latest fifty of these 80 players are therefore those
    // aged 30 to 79.
    for (int age = 0; age < 80; ++age) AddPlayer("あいて", {{"age", age}, {"loginTime", backend::Date{age}}});
    std::set<int> drawn;
    for (int search = 0; search < 20; ++search) {
        ASSERT_EQ(Call(&Net::CallFindRival), RESULT::SUCCESS);
        drawn.insert(network->rivalData.age);
    }
    EXPECT_THAT(drawn, Each(testing::Ge(30)));
    // Twenty searches that gave more than ten different players show that the rival is drawn at
    // random, not taken from the top.
    EXPECT_GT(drawn.size(), 10u);
}

TEST_P(OnlineTest, OpponentIsLeftOutForAnHourOrUntilNobodyElseIsFound) {
    SignUp();
    const std::string other = AddPlayer("あいて");
    const auto battle = [&] {
        ASSERT_EQ(Call(&Net::CallFindRival), RESULT::SUCCESS);
        // A draw leaves both ratios at 0, so only the list of recent opponents can keep this
        // player out.
        ASSERT_EQ(Call(&Net::CallBattleResult, BATTLE_RESULT::DRAW), RESULT::SUCCESS);
    };
    battle();
    StartDevice("phone");
    Call(&Net::CallLogin);
    EXPECT_THAT(StoredIds(Net::DEFINE_BATTLE_ID_LIST), ElementsAre(other));
    // The only candidate is on the list. Finding nobody lifts the exclusion, so the battle on the
    // next line meets the same player again.
    EXPECT_EQ(Call(&Net::CallFindRival), RESULT::FALSE);
    battle();

    // The shifted hours count from the next CallTime, which drops opponents met more than an hour
    // ago.
    network->debugAddHour += 2;
    Call(&Net::CallTime);
    EXPECT_THAT(StoredIds(Net::DEFINE_BATTLE_ID_LIST), IsEmpty());
    battle();
}

TEST_P(OnlineTest, ResultsReachBothPlayersAndBothRankings) {
    const std::string me = SignUp("わたし", 12);
    const std::string other = AddPlayer("あいて", {{"address", 48}, {"subject", 1}, {"club", 0}});
    // No rival has been searched for yet, so the result is refused and nothing is counted.
    EXPECT_EQ(Call(&Net::CallBattleResult, BATTLE_RESULT::WIN), RESULT::FALSE);
    EXPECT_EQ(network->myData.battleWin, 0);
    ASSERT_EQ(Call(&Net::CallFindRival), RESULT::SUCCESS);

    ASSERT_EQ(Call(&Net::CallBattleResult, BATTLE_RESULT::DRAW), RESULT::SUCCESS);
    EXPECT_THAT(Player(me), IsSupersetOf(Tally(0, 0)));
    // With one win and two losses here, the rival's record must show the mirror image, 2-1.
    for (auto result : {BATTLE_RESULT::LOSE, BATTLE_RESULT::WIN, BATTLE_RESULT::LOSE}) {
        ASSERT_EQ(Call(&Net::CallBattleResult, result), RESULT::SUCCESS);
    }
    EXPECT_THAT(Player(me), IsSupersetOf(Tally(1, 2)));
    EXPECT_THAT(Player(other), IsSupersetOf(Tally(2, 1)));
    EXPECT_EQ(network->myData.battleLose, 2);
    EXPECT_EQ(network->rivalData.battleWin, 2);

    ASSERT_EQ(Call(&Net::CallGetDailyRanking, true), RESULT::SUCCESS);
    EXPECT_THAT(Column(reply.dailyRanking.rankArray, &UserData::userId), ElementsAre(other, me));
    EXPECT_EQ(reply.dailyRanking.rankArray.at(1).achieve2, 168);
    const auto rows = store.Find(backend::Query("DailyRanking").Descending("31days")).records;
    // In the daily ranking the draw counts like a win: the rival has 1 + 2 = 3 points and the
    // player 1 + 1 = 2.
    EXPECT_THAT(rows.at(0).fields, IsSupersetOf(Fields{{"month", "2027/01"}, {"31days", 3}, {"1days", 0}}));
    EXPECT_EQ(rows.at(1).fields.at("31days"), Value(2));

    ASSERT_EQ(Call(&Net::CallGetProfileRanking), RESULT::SUCCESS);
    const ReturnData::ProfileRanking ranking = reply.profileRanking;
    EXPECT_EQ(ranking.addressRankArray.at(0), (ProfileData{12, 1}));
    // Only wins count by profile. The rival's two are missing here because address 48 is not among
    // the prefectures, although they do count for subject and club.
    EXPECT_EQ(ranking.addressRankAll, 1);
    // Subjects with equal totals stay in the order of their numbers, so 0 comes before 2.
    EXPECT_THAT(std::span(ranking.subjectRankArray).first(4),
                ElementsAre(ProfileData{1, 2}, ProfileData{3, 1}, ProfileData{0, 0}, ProfileData{2, 0}));
    EXPECT_EQ(ranking.clubRankAll, 3);
    const Fields day = store.Find(backend::Query("ProfileRanking")).records.at(0).fields;
    EXPECT_EQ(day.size(), 79u);
    EXPECT_THAT(day, IsSupersetOf(Fields{{"day", "2027/01/31"}, {"club_studentCouncil", 1}, {"address_tokyo", 1}}));

    // The first of February.
    network->debugAddHour += 24;
    // Brings the client's clock into the new month. The list asked for with true is then still
    // empty, while false brings January's two players.
    Call(&Net::CallTime);
    Call(&Net::CallGetDailyRanking, true);
    EXPECT_THAT(reply.dailyRanking.rankArray, IsEmpty());
    Call(&Net::CallGetDailyRanking, false);
    EXPECT_EQ(reply.dailyRanking.rankArray.size(), 2u);
    ASSERT_EQ(Call(&Net::CallGetProfileRanking), RESULT::SUCCESS);
    EXPECT_EQ(reply.profileRanking.clubRankAll, 0);
    // Nobody has won on this day, so each prefecture stands at the place of its own number.
    EXPECT_EQ(reply.profileRanking.addressRankArray.at(47), (ProfileData{47, 0}));
}

TEST_P(OnlineTest, DailyListIsCutBackToAWholeTier) {
    Call(&Net::CallTime);
    // A player without points, who must not be listed: 80 winners give 80 rows, not 81.
    Put({"DailyRanking", "", {{"month", "2027/01"}, {"31days", 0}}});
    int winners = 0;
    // Below 100 winners all are listed. Above that the list ends at a full tier: 120 is cut to
    // 100, 299 to 250 and 320 to 300, while 150 fits exactly.
    for (const auto& [total, listed] : {std::pair(80, 80u), {120, 100}, {150, 150}, {299, 250}, {320, 300}}) {
        const backend::Change winner{"DailyRanking", "", {{"month", "2027/01"}, {"31days", 1}}};
        // The exchange hands back the number stored so far, so only the difference is added: 80,
        // 40, 30, 149 and 21.
        store.SaveAsOperator(std::vector(total - std::exchange(winners, total), winner));
        ASSERT_EQ(Call(&Net::CallGetDailyRanking, true), RESULT::SUCCESS);
        EXPECT_EQ(reply.dailyRanking.rankArray.size(), listed);
    }
}

// The tournament's entrants

class EntrantTest : public OnlineTest {
protected:
    // Puts the tournament's calendar where `level` is due, and searches.
    RESULT Search(TournamentType level) {
        GameSaveData::ResetTournamentData(TournamentType::MAX);
        GameSaveData::ResetTournamentOpenDay();
        if (level != TournamentType::PREFECTURAL_COMPE) {
            // The opening day is put back by as many days as the level's number, and the level
            // before it is recorded as played. MAX stands for no level due and opens today.
            const int day = level == TournamentType::MAX ? 0 : static_cast<int>(level);
            GameSaveData::SetTournamentOpenDay(network->GetClock().AddDays(-day));
            GameSaveData::SetNowTournamentType(static_cast<TournamentType>(std::max(day - 1, 0)));
            GameSaveData::SetTournamentPt(true);
            GameSaveData::SetTournamentBattleResult(3, 0, 2, 0);
            GameSaveData::SetTournamentBattled(true, 2, 0);
        }
        // Makes sure that the save data really asks for this level, since the search takes the
        // level from there and gets the same argument for all of them.
        EXPECT_EQ(GameSaveData::CheckNeedTournamentOpponent(network->GetClock()), level);
        return Call(&Net::CallFindRivalCompetition, Net::COMPETITION::PREFECTURAL);
    }

    std::vector<std::string> Ids() { return Column(network->rivalDataList, &UserData::userId, 7); }
    std::vector<int> Addresses() { return Column(network->rivalDataList, &UserData::address, 7); }
};

TEST_P(EntrantTest, PrefectureIsFilledUpWithDummies) {
    SignUp("たろう", 12);
    AddPlayer("よそ", {{"address", 13}});
    const std::string a = AddPlayer("いち", {{"address", 12}});
    const std::string b = AddPlayer("に", {{"address", 12}, {"noBattle", 1}});
    // With no level due the call succeeds and leaves the list blank.
    ASSERT_EQ(Search(TournamentType::MAX), RESULT::SUCCESS);
    EXPECT_EQ(network->rivalDataList[0].userName, "");

    ASSERT_EQ(Search(TournamentType::PREFECTURAL_COMPE), RESULT::SUCCESS);
    // Two real players and five dummies, which have no id. The player from prefecture 13 is
    // missing, and the one who takes no battles is included all the same.
    EXPECT_THAT(Ids(), UnorderedElementsAre(a, b, "", "", "", "", ""));
    EXPECT_THAT(Addresses(), Each(12));
    EXPECT_THAT(StoredIds(Net::DEFINE_TOURNAMENT_ID_LIST), UnorderedElementsAre(a, b));
    std::set<std::string> names = {"", "たろう"};
    for (const UserData& entrant : network->rivalDataList) names.insert(entrant.userName);
    // A dummy must not share its name with the player or with an entrant already chosen; 300 draws
    // would very likely hit one if it could.
    for (int draw = 0; draw < 300; ++draw) EXPECT_FALSE(names.contains(network->DummyData(0).userName));
    // Eight names have joined the two put in first, so the list is longer than the seven entries
    // that Ids reads.
    EXPECT_EQ(names.size(), 10u);

    for (int i = 0; i < 10; ++i) AddPlayer("おおぜい", {{"address", 12}});
    ASSERT_EQ(Search(TournamentType::PREFECTURAL_COMPE), RESULT::SUCCESS);
    // There are now more than seven players from the prefecture, so no dummy is needed.
    EXPECT_THAT(Ids(), Each(testing::Ne("")));
    EXPECT_EQ(StoredIds(Net::DEFINE_TOURNAMENT_ID_LIST), Ids());
}

TEST_P(EntrantTest, RegionSendsItsOtherPrefecturesFirstAndNobodyTwice) {
    const std::string me = SignUp();
    store.SaveAsOperator(backend::PracticeRivals({}));
    const auto searchFrom = [&](int address) {
        // The player is moved in the record itself, and the searches pick up the new address from
        // there.
        Put({"UserData", me, {{"address", address}}});
        // The prefectural search comes first because its entrants are remembered and must not
        // appear again at the regional level.
        EXPECT_EQ(Search(TournamentType::PREFECTURAL_COMPE), RESULT::SUCCESS);
        EXPECT_EQ(Search(TournamentType::REGIONAL_COMPE), RESULT::SUCCESS);
        return Addresses();
    };
    // This region has exactly seven other prefectures, each with a practice rival, so all the
    // entrants are real.
    EXPECT_THAT(searchFrom(12), ElementsAre(7, 8, 9, 10, 11, 13, 18));
    EXPECT_THAT(Ids(), Each(testing::Ne("")));

    // The player's own prefecture has sent its one rival to the prefectural level already.
    EXPECT_THAT(searchFrom(20), ElementsAre(22, 20, 23, 21, 22, 23, 21));
    const auto real = testing::Ne("");
    // Only three other prefectures can send someone here. The empty ids are dummies: one for the
    // player's own prefecture and three for a second round of the others.
    EXPECT_THAT(Ids(), ElementsAre(real, "", real, real, "", "", ""));

    const std::vector<int> hokusinetu = searchFrom(17);
    EXPECT_THAT(std::span(hokusinetu).first(4), ElementsAre(15, 16, 19, 14));
    // Four others fill the first places in a fixed order, and the last three are drawn again from
    // the same four.
    EXPECT_THAT(std::span(hokusinetu).last(3), testing::IsSubsetOf({15, 16, 19, 14}));
    EXPECT_THAT(searchFrom(0), ElementsAre(1, 2, 3, 4, 5, 6, testing::Le(6)));
}

TEST_P(EntrantTest, NationNeedsSomeoneFromEveryOtherRegion) {
    SignUp("わたし", 26);
    // Six of the seven other regions have a player, but Kyushu has none. The search fails as a
    // whole and stores nobody.
    for (int address : {0, 7, 15, 22, 30, 35}) AddPlayer("だいひょう", {{"address", address}});
    EXPECT_EQ(Search(TournamentType::NATIONAL_COMPE), RESULT::FALSE);
    EXPECT_THAT(StoredIds(Net::DEFINE_TOURNAMENT_ID_LIST), IsEmpty());

    store.SaveAsOperator(backend::PracticeRivals({}));
    ASSERT_EQ(Search(TournamentType::NATIONAL_COMPE), RESULT::SUCCESS);
    std::vector<Net::AREA> regions;
    for (int address : Addresses()) regions.push_back(Net::CheckArea(address));
    using enum Net::AREA;
    // One entrant from each region in a fixed order, with the player's own region left out.
    EXPECT_THAT(regions, ElementsAre(TOUHOKU, KANTOU, HOKUSINETU, TOUKAI, TYUGOKU, SIKOKU, KYUSYU));
}

const auto BOTH_BACKENDS = testing::Values(BackendKind::Embedded, BackendKind::Shared);
const auto BACKEND_NAME = [](const auto& test) { return test.param == BackendKind::Shared ? "Shared" : "Embedded"; };
// This also runs the tests written on OnlineTest in other source files of the same program.
// EntrantTest is a suite of its own and needs the second line, although it inherits from
// OnlineTest.
INSTANTIATE_TEST_SUITE_P(, OnlineTest, BOTH_BACKENDS, BACKEND_NAME);
INSTANTIATE_TEST_SUITE_P(, EntrantTest, BOTH_BACKENDS, BACKEND_NAME);

}  // namespace
}  // namespace brisken
