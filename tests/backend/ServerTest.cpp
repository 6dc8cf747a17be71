/*
 * Starts a real server process on a temporary store for each test and speaks to it over HTTP. Peer
 * encodes a query or change, posts it and decodes the answer, while SlowSenders works on bare
 * sockets to send a request that never ends. The tests cover what is refused, what happens under
 * many clients at once, and what is left after the server is killed or its operator changes the
 * status. Threads are joined before the final counts are read, as those hold only once the last
 * save is answered.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <latch>
#include <thread>

#include "backend/Secrets.h"
#include "backend/Wire.h"
#include "backend/support/ServerProcess.h"
#include "support/TempFolder.h"

namespace brisken::backend {
namespace {

// A client with an installation of its own, speaking plain HTTP.
struct Peer {
    std::string url;
    std::string key = ServerProcess::APPLICATION_KEY;
    // Made anew for each Peer that is not given one, so `Peer{server.Url()}` in a thread is
    // another installation than the one that signed the player up.
    std::string installation = SecureCode(INSTALLATION_SECRET_LENGTH);

    // Opens a client for each call, so threads share no connection. No answer at all becomes
    // Unreachable; otherwise the HTTP status and the body together make the reply.
    Reply Post(const std::string& path, const std::string& body) const {
        const httplib::Headers headers = {{wire::KEY_HEADER, key}, {wire::INSTALLATION_HEADER, installation}};
        const auto answer = httplib::Client(url).Post(path, headers, body, wire::CONTENT_TYPE);
        return answer ? wire::DecodeReply(answer->status, answer->body) : Reply{Status::Unreachable};
    }
    Reply Find(const Query& query) const { return Post(wire::FIND_PATH, wire::Encode(query)); }
    Reply Save(const Change& change) const { return Post(wire::SAVE_PATH, wire::Encode(change)); }
    // Takes the first record and throws if there is none, so the tests use it for classes that
    // hold a single record.
    Record Only(const char* className) const { return Find(Query(className)).records.at(0); }
};

// Connections from one address that trickle in a request head, as a slow or hostile sender's do.
class SlowSenders {
public:
    // Binds each socket to `address` before it connects, so the server sees that as the sender.
    // The local port stays 0, which lets the system choose a free one for each connection.
    SlowSenders(int port, int count, const char* address) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, address, &local.sin_addr);
        sockaddr_in server = local;
        server.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        for (int i = 0; i < count; ++i) {
            const int connection = socket(AF_INET, SOCK_STREAM, 0);
            const auto* to = reinterpret_cast<const sockaddr*>(&server);
            if (bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
                connect(connection, to, sizeof server) != 0) {
                throw std::runtime_error("cannot connect a slow sender");
            }
            open.push_back(connection);
            // Ends inside a header's value, so each byte that Trickle adds makes the value longer
            // and the head is never complete.
            Send(connection, "POST /v1/find HTTP/1.1\r\nX-Filler: ");
        }
    }
    // The destructor closes the descriptors; a copy would close the same numbers a second time.
    SlowSenders(const SlowSenders&) = delete;
    ~SlowSenders() {
        for (const int connection : open) close(connection);
    }

    // Sends each open one a byte; those that the server has let go of are closed.
    void Trickle() {
        std::erase_if(open, [](int connection) {
            std::array<char, 512> answer{};
            ssize_t received = 0;
            // Empties the socket first, because an answer waiting there would hide the end of the
            // connection behind it. Without MSG_DONTWAIT the loop would block on a connection that
            // is still open.
            while ((received = recv(connection, answer.data(), answer.size(), MSG_DONTWAIT)) > 0) {
            }
            // recv gives 0 when the server has closed its side, and -1 with EAGAIN or EWOULDBLOCK
            // when the connection is open but silent. Any other error is a cut. The byte goes out
            // only if neither test has found one, and a failed send counts as a cut too.
            const bool isCut = received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || !Send(connection, "a");
            if (isCut) close(connection);
            return isCut;
        });
    }
    bool AllCut() const { return open.empty(); }

private:
    static bool Send(int connection, std::string_view bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE. A send cut short counts as failed.
        return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    std::vector<int> open;
};

class ServerTest : public testing::Test {
protected:
    // Writing to a connection that the server has closed would otherwise end the whole test
    // program.
    void SetUp() override { std::signal(SIGPIPE, SIG_IGN); }

    // Signs a player up and returns a change that names no value, just one more `battleWin`.
    // Saving the same change again therefore adds up, whoever sends it.
    Change NewPlayersWin() { return {"UserData", peer.Save({"UserData"}).records.at(0).objectId, {}, {"battleWin"}}; }

    TempFolder folder;
    // Declared after the folder and before the peer: it needs the folder for its store, must end
    // before the folder is removed, and gives the peer its address. Without practice rivals,
    // UserData starts empty and the player a test makes is its first record.
    ServerProcess server{folder / "store", {"--no-practice-rivals"}};
    Peer peer{server.Url()};
};

TEST_F(ServerTest, EveryValueTypeComesBackUnchanged) {
    // Values that a careless encoding would change: a quote, a backslash and a newline in the
    // name, the lowest int, a date of zero, a date with a fraction of a second, and a float
    // quotient that is not exactly 0.7.
    const Fields fields = {
        {"userName", "\"た\\ろう\"\n"},
        {"age", std::numeric_limits<int>::min()},
        {"editableTime", Date{}},
        {"loginTime", Date{639'347'400'001'234'567}},
        {"battleWinPercentage", GeoPoint{7.f / 10, 0}},
    };
    ASSERT_TRUE(peer.Save({.className = "UserData", .set = fields}).IsOk());
    EXPECT_EQ(peer.Only("UserData").fields, fields);
}

TEST_F(ServerTest, BadRequestsGetAReasonAndChangeNothing) {
    const std::string signUp = R"({"class":"UserData"})";
    // The requests are all sent while the array is built, before the first check. 4294967297 is
    // 2^32 + 1 and would turn into an age of 1 if it were cut to 32 bits. The 30,000 nested
    // brackets must be refused without exhausting the parser's stack, and the last body is a good
    // sign-up that is too long because of its trailing spaces.
    const struct {
        Status status;
        Reply reply;
    } cases[] = {
        {Status::Unauthorised, Peer{server.Url(), "wrong"}.Post(wire::SAVE_PATH, signUp)},
        {Status::Unauthorised, Peer{server.Url(), ""}.Post(wire::FIND_PATH, signUp)},
        {Status::Unauthorised, Peer{.url = server.Url(), .installation = "short"}.Post(wire::SAVE_PATH, signUp)},
        {Status::NotFound, peer.Post("/v1/delete", "")},
        {Status::Malformed, peer.Post(wire::SAVE_PATH, R"({"class":"UserData","takeoverCode":"hunter2)")},
        {Status::Malformed, peer.Post(wire::SAVE_PATH, R"({"class":"UserData","objectID":"x"})")},
        {Status::Malformed, peer.Post(wire::SAVE_PATH, R"({"class":"UserData","set":{"age":4294967297}})")},
        {Status::Malformed, peer.Post(wire::SAVE_PATH, R"({"class":"UserData","set":{"age":1.5}})")},
        {Status::Malformed, peer.Post(wire::SAVE_PATH, R"({"class":"UserData","set":{"loginTime":{"date":"x"}}})")},
        {Status::Malformed, peer.Post(wire::SAVE_PATH, std::string(30'000, '[') + std::string(30'000, ']'))},
        {Status::Malformed, peer.Post(wire::FIND_PATH, R"({"class":"UserData","where":[{"key":"age"}]})")},
        {Status::TooLarge, peer.Post(wire::SAVE_PATH, signUp + std::string(1'000'000, ' '))},
    };
    for (const auto& [status, reply] : cases) {
        EXPECT_EQ(reply.status, status) << reply.reason;
        EXPECT_NE(reply.reason, "");
        // This is the code from the body that breaks off; a reason that quoted its input would
        // give it away.
        EXPECT_THAT(reply.reason, testing::Not(testing::HasSubstr("hunter2")));
    }
    // Several of the bodies name UserData, one of them a complete sign-up, yet none may have made
    // a player.
    const Reply players = peer.Find(Query("UserData"));
    EXPECT_TRUE(players.IsOk() && players.records.empty());
}

TEST_F(ServerTest, StopsReadingAFloodOfHeaders) {
    httplib::Headers headers = {{wire::KEY_HEADER, peer.key}};
    // Headers is a multimap, so all 1000 stay, at 112 bytes a line with name and line end: about
    // 112,000 bytes.
    for (int i = 0; i < 1000; ++i) headers.emplace("X-Filler", std::string(100, 'a'));
    const auto answer =
        httplib::Client(peer.url).Post(wire::FIND_PATH, headers, R"({"class":"ServerData"})", wire::CONTENT_TYPE);
    // The connection may be reset before the refusal is read.
    EXPECT_TRUE(!answer || answer->status == static_cast<int>(Status::Malformed));
    EXPECT_TRUE(peer.Find(Query("ServerData")).IsOk());
}

// More of them than the server has workers. The player comes from another address, and gives up as soon as a
// worker held by a slow sender would be let go.
TEST_F(ServerTest, SlowSendersAreCutAndLeaveWorkersForOthers) {
    constexpr int SLOW_SENDERS = 160;
    constexpr auto TRICKLE = std::chrono::milliseconds(250);
    SlowSenders slow(server.Port(), SLOW_SENDERS, "127.0.0.2");
    // Gives the heads time to arrive, then sends each one more byte, so the senders are active
    // when the player asks.
    std::this_thread::sleep_for(TRICKLE);
    slow.Trickle();

    httplib::Client player(peer.url);
    player.set_read_timeout(std::chrono::seconds(1));
    // Carries the key but no installation: a find is answered without one.
    const auto answer = player.Post(wire::FIND_PATH, {{wire::KEY_HEADER, peer.key}}, wire::Encode(Query("ServerData")),
                                    wire::CONTENT_TYPE);
    EXPECT_TRUE(answer && answer->status == static_cast<int>(Status::Ok));

    // Far beyond the head's limit; the game itself waits 10 seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Keeps feeding the senders, so a limit on silence alone would not cut them; the limit has to
    // be on the whole head.
    while (!slow.AllCut() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(TRICKLE);
        slow.Trickle();
    }
    EXPECT_TRUE(slow.AllCut());
}

TEST_F(ServerTest, EightClientsAtOnceLoseNoIncrement) {
    constexpr int CLIENTS = 8;
    constexpr int WINS_EACH = 25;
    const Change win = NewPlayersWin();
    {
        // In a scope of its own, because a jthread joins when it is destroyed: the count below is
        // read after all 8 * 25 = 200 saves are answered.
        std::vector<std::jthread> clients;
        for (int i = 0; i < CLIENTS; ++i) {
            clients.emplace_back([&, client = Peer{server.Url()}] {
                for (int n = 0; n < WINS_EACH; ++n) EXPECT_TRUE(client.Save(win).IsOk());
            });
        }
    }
    EXPECT_EQ(*peer.Only("UserData").Find<int>("battleWin"), CLIENTS * WINS_EACH);
}

TEST_F(ServerTest, ReadersBesideWritersSeeTheCountOnlyGrow) {
    constexpr int WRITERS = 4;
    constexpr int READERS = 8;
    constexpr int WINS_EACH = 25;
    const Change win = NewPlayersWin();
    std::atomic<int> writing = WRITERS;
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < WRITERS; ++i) {
            clients.emplace_back([&, client = Peer{server.Url()}] {
                for (int n = 0; n < WINS_EACH; ++n) EXPECT_TRUE(client.Save(win).IsOk());
                // Counted down after the writer's last save, so the readers go on as long as any
                // writer is at work.
                --writing;
            });
        }
        for (int i = 0; i < READERS; ++i) {
            clients.emplace_back([&, client = Peer{server.Url()}] {
                int seen = 0;
                while (writing > 0) {
                    const Reply reply = client.Find(Query("UserData").Equal(OBJECT_ID, win.objectId));
                    // Returns from this reader's lambda alone; the other threads run on.
                    ASSERT_TRUE(reply.IsOk()) << reply.reason;
                    const auto* won = reply.records.at(0).Find<int>("battleWin");
                    // The player has no `battleWin` before the first win, which counts as 0.
                    const int count = won ? *won : 0;
                    EXPECT_GE(count, seen);
                    EXPECT_LE(count, WRITERS * WINS_EACH);
                    seen = count;
                }
            });
        }
    }
    EXPECT_EQ(*peer.Only("UserData").Find<int>("battleWin"), WRITERS * WINS_EACH);
}

// Games that win the day's first battles at the same time all find no ranking record, and all make one.
TEST_F(ServerTest, GamesRacingToMakeTheDaysRankingRecordsLoseNoWin) {
    constexpr int GAMES = 4;
    const std::string player = peer.Save({"UserData"}).records.at(0).objectId;
    const Query daily = Query("DailyRanking").Equal("userId", player).Equal("month", "2027/01").Limit(1);
    const Query profile = Query("ProfileRanking").Equal("day", "2027/01/05").Ascending(CREATE_DATE).Limit(1);
    // Holds back each game's saves until all four have looked, so none can find a record that
    // another has made.
    std::latch allLooked(GAMES);
    {
        std::vector<std::jthread> games;
        for (int i = 0; i < GAMES; ++i) {
            games.emplace_back([&, game = Peer{server.Url()}] {
                const bool foundNone = game.Find(daily).records.empty() && game.Find(profile).records.empty();
                allLooked.arrive_and_wait();
                // Checked after the latch: a game that left before arriving would keep the other
                // three waiting for ever.
                EXPECT_TRUE(foundNone);
                EXPECT_TRUE(
                    game.Save({"DailyRanking", "", {{"userId", player}, {"month", "2027/01"}, {"5days", 1}}}).IsOk());
                EXPECT_TRUE(game.Save({"ProfileRanking", "", {{"day", "2027/01/05"}, {"club_art", 1}}}).IsOk());
            });
        }
    }
    const std::vector<Record> rows = peer.Find(Query("DailyRanking")).records;
    const std::vector<Record> days = peer.Find(Query("ProfileRanking")).records;
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(days.size(), 1u);
    // All four makes went into one record, each adding its 1.
    EXPECT_EQ(*rows[0].Find<int>("5days"), GAMES);
    EXPECT_EQ(*days[0].Find<int>("club_art"), GAMES);
}

TEST_F(ServerTest, KilledInMidStreamItKeepsEveryAcknowledgedSave) {
    const Change win = NewPlayersWin();
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> cutOff = false;
    // Saves until one fails, which the kill brings about, so the join below comes to an end.
    // `cutOff` also releases the waiting loop if a save fails before 30 are through.
    std::thread writer([&] {
        while (peer.Save(win).IsOk()) ++acknowledged;
        cutOff = true;
    });
    while (acknowledged < 30 && !cutOff) std::this_thread::yield();
    server.End(SIGKILL);
    writer.join();
    // Comes after the join, since leaving the test with the thread still joinable would end the
    // program.
    ASSERT_GE(acknowledged, 30);

    const ServerProcess restarted(folder / "store");
    // The save under way may have been written without its answer getting out.
    EXPECT_THAT(*Peer{restarted.Url()}.Only("UserData").Find<int>("battleWin"),
                testing::AnyOf(acknowledged.load(), acknowledged + 1));
}

TEST_F(ServerTest, OperatorChangesTheStatusOfARunningServer) {
    // Runs as a process of its own on the store that the server has open; the find below goes
    // through the server, which must see the change without a restart.
    EXPECT_EQ(ServerProcess::RunCommand({"--db", folder / "store", "status", "--platform", "android", "--status",
                                         "info", "--version", "4", "--message", "点検中"}),
              0);
    const Fields fields = peer.Only("ServerData").fields;
    EXPECT_EQ(fields.at("android_status"), Value(1));
    EXPECT_EQ(fields.at("android_version"), Value(4));
    EXPECT_EQ(fields.at("android_message"), Value("点検中"));
    EXPECT_EQ(fields.at("iOS_status"), Value(0));
    EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_F(ServerTest, WillNotStartWithoutAKeyOrOnATakenPortOrConfigureAMissingStore) {
    const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
    EXPECT_EQ(ServerProcess::RunCommand({"--db", folder / "other", "--port", "0"}), 1);
    EXPECT_EQ(ServerProcess::RunCommand({"--db", folder / "other", "status", "--status", "stop"}), 1);
    // Neither the start without a key nor the status command may have made the store. Checked
    // before the last command, which has a key and is stopped by the port that this test's server
    // holds.
    EXPECT_FALSE(std::filesystem::exists(folder / "other"));
    EXPECT_EQ(ServerProcess::RunCommand({"--db", folder / "other", "--port", port, "--app-key", "k"}), 1);
}

}  // namespace
}  // namespace brisken::backend
