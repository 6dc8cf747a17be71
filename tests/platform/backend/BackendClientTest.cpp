/*
 * Checks the backend client with a real embedded store, a real server process and a transport that
 * fails on purpose, then the HTTP transport's arguments and the installation secret. A request is
 * handed to a worker, and its result reaches the caller only through Poll, which Await calls until
 * the request is done.
 */
#include "platform/backend/BackendClient.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <semaphore>
#include <thread>

#include "backend/support/ServerProcess.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InstallationSecret.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

using backend::Query;
using backend::Reply;

// Calls await_resume itself to fetch the result, so no coroutine is needed. It loops for as long
// as the request stays open.
template <class Request>
auto Await(BackendClient& client, const Request& request) {
    while (!request.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        client.Poll();
    }
    return request.await_resume();
}

// Hangs on a query until aborted, and fails every save.
struct BrokenTransport : BackendTransport {
    // A semaphore keeps its permit, so an Abort that comes before Find has begun to wait is not
    // lost.
    std::counting_semaphore<> aborted{0};
    std::vector<backend::Change> sent;

    Reply Find(const Query&) override {
        aborted.acquire();
        return {};
    }
    Reply Save(const backend::Change& change, const std::string&) override {
        // Recorded before the throw, so that a test can see what a failed save had tried to send.
        sent.push_back(change);
        throw std::runtime_error("broken");
    }
    void Abort() override { aborted.release(); }
};

TEST(BackendClient, WorkerAnswersThroughPollOverBothTransports) {
    const TempFolder folder;
    const ServerProcess server(folder / "shared");
    std::unique_ptr<BackendTransport> transports[] = {
        std::make_unique<EmbeddedTransport>(folder / "embedded", backend::StoreOptions()),
        std::make_unique<HttpTransport>(server.Url() + "/", ServerProcess::APPLICATION_KEY, 10),
    };
    for (auto& transport : transports) {
        BackendClient client(std::move(transport), {.dataFolder = folder.Path()});
        BackendObject player("UserData");
        player.Set("userName", "あい");
        const SaveRequest save = client.Save(player);
        const FindRequest find = client.Find(Query("UserData"));
        // Holds however fast the worker is, because nobody has called Poll yet.
        EXPECT_FALSE(save.IsDone());
        EXPECT_EQ(Await(client, find).value().size(), 48u);
        EXPECT_TRUE(Await(client, save));
        EXPECT_NE(player.ObjectId(), "");
    }
}

TEST(BackendClient, GivesUpOnABackendThatNeverAnswers) {
    BackendClient client(std::make_unique<BrokenTransport>(), {.timeoutSeconds = 0.05f});
    EXPECT_EQ(Await(client, client.Find(Query("ServerData"))), std::nullopt);
}

TEST(BackendClient, AfterAFailedSaveResendsKeysButNotIncrements) {
    auto owned = std::make_unique<BrokenTransport>();
    // Taken before the move: the client then owns the object, and the reference is good while the
    // client lives.
    const BrokenTransport& transport = *owned;
    BackendClient client(std::move(owned), {.inLockstep = true});
    BackendObject player("UserData");
    player.Set("age", 9);
    player.Increment("battleWin");
    EXPECT_FALSE(Await(client, client.Save(player)));
    EXPECT_FALSE(Await(client, client.Save(player)));

    EXPECT_THAT(transport.sent.at(0).increment, testing::ElementsAre("battleWin"));
    // A failed save may still have reached the backend. Sending the age of 9 twice does no harm,
    // but a repeated increment could count one win twice.
    EXPECT_THAT(transport.sent.at(1).increment, testing::IsEmpty());
    EXPECT_EQ(transport.sent.at(1).set, (backend::Fields{{"age", 9}}));
}

TEST(HttpTransport, RefusesAnUnusableUrlOrNoKey) {
    // In turn: no scheme, a wrong scheme, no host, a port above 65535 and a blank in the host.
    for (const char* url : {"localhost:8750", "ftp://host", "http://", "http://host:99999", "http://a b"}) {
        EXPECT_THROW(HttpTransport(url, "key", 1), std::runtime_error) << url;
    }
    EXPECT_THROW(HttpTransport("http://host", "", 1), std::runtime_error);
    EXPECT_NO_THROW(HttpTransport("https://games.example/brisken/", "key", 1));
}

TEST(InstallationSecret, IsPrivateAndLastingAndADamagedOneIsKept) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const std::string path = folder / "secret";
    const std::string secret = LoadInstallationSecret(path);
    EXPECT_EQ(LoadInstallationSecret(path), secret);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::ofstream(path) << "cut sho";
    EXPECT_NE(LoadInstallationSecret(path), secret);
    // The 7 bytes are the cut text written above, moved aside and not overwritten by the new
    // secret.
    EXPECT_EQ(fs::file_size(path + ".damaged"), 7u);
}

}  // namespace
}  // namespace brisken
