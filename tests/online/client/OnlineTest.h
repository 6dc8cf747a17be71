/*
 * Gives the online tests a client that can be stopped and started again as different devices,
 * while one store keeps the backend's records for all of them. SetUp starts the first device; Call
 * then makes a request, steps the platform and engine until the client has answered, and leaves
 * the answer in `reply` and its duration in `seconds`. Tests set up and inspect records through
 * `store` directly, without going through the client.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "backend/Store.h"
#include "backend/support/ServerProcess.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/client/ZedovNetwork.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"
#include "support/TempFolder.h"

namespace brisken {

// With Embedded the client works on the store file itself, through a link in its data folder. With
// Shared a server process stands in front of the same file.
enum class BackendKind { Embedded, Shared };

// The online client on one device at a time, against a backend without practice rivals that all devices share.
class OnlineTest : public testing::TestWithParam<BackendKind> {
protected:
    using RESULT = ZedovNetwork::RESULT;
    using BATTLE_RESULT = ZedovNetwork::BATTLE_RESULT;

    void SetUp() override {
        // The server has to exist before StartDevice, which passes its address to the platform.
        if (GetParam() == BackendKind::Shared) server.emplace(folder / "store");
        StartDevice("phone");
    }
    void TearDown() override { StopDevice(); }

    // A name used before brings back that device's saved data.
    void StartDevice(const std::string& name, bool isOffline = false) {
        StopDevice();
        const std::string dataFolder = folder / name;
        // True only for a folder that is new, so a returning device keeps its files and its link
        // to the common store.
        if (std::filesystem::create_directory(dataFolder)) {
            std::filesystem::create_symlink(folder / "store", dataFolder + "/" + BackendClient::STORE_FILE);
        }
        engine.emplace(EngineOptions{.dataFolder = dataFolder, .seed = 1, .calendarStart = CALENDAR_START});
        PlatformOptions options{.dataFolder = dataFolder, .isOffline = isOffline, .isScripted = true};
        options.backendUrl = server ? server->Url() : "";
        options.settings.backendApplicationKey = ServerProcess::APPLICATION_KEY;
        platform.emplace(options);
        network = Node::Create("ZedovNetwork").Add<ZedovNetwork>();

        // A real server keeps the real time; this brings its clock to the same day as the embedded one's.
        if (server)
            network->debugAddHour =
                static_cast<int>((CALENDAR_START - DateTime(backend::Date::Now().ticks)).TotalHours());
    }

    void StopDevice() {
        // Nothing runs yet when SetUp starts the first device.
        if (!engine) return;
        // Checked for each device before it goes, so a fault logged on any of them fails the test.
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        engine->Shutdown();
        platform.reset();
        engine.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform->Step();
            engine->Step();
        }
    }

    // Makes a public call and runs until its callback. `reply` and `seconds` then tell the rest.
    template <class... Parameters, class... Arguments>
    RESULT Call(void (ZedovNetwork::*operation)(Parameters...), Arguments... arguments) {
        int callbacks = 0;
        const double start = Time::Elapsed();
        ((*network).*operation)(arguments..., [&](ReturnData data) {
            ++callbacks;
            reply = std::move(data);
            seconds = Time::Elapsed() - start;
        });
        // The callback must not run inside the call itself.
        EXPECT_EQ(callbacks, 0);
        // Gives up after ten seconds' worth of frames, so a client that never answers fails the
        // test instead of hanging it.
        for (int frame = 0; network->GetAccessFlg() && frame < 10 * Time::FRAME_RATE; ++frame) Step();
        // Two more frames, in which a second callback would show up.
        Step(2);
        EXPECT_EQ(callbacks, 1);
        return reply.result;
    }

    // Subject 3, club 18.
    RESULT TrySignUp(std::string name, int address) {
        // After the name come pen kind 5, pen colour 2, gender 1 and age 14; after the address,
        // tactics 2, title words 11 and 168 with link 7, and noBattle 0.
        return Call(&ZedovNetwork::CallSignUp, name, 5, 2, 1, 14, 3, 18, address, 2, 11, 168, 7, 0);
    }
    std::string SignUp(std::string name = "わたし", int address = 12) {
        EXPECT_EQ(TrySignUp(std::move(name), address), RESULT::SUCCESS);
        return network->GetUserId();
    }

    // An empty objectId creates a record, and its new id is returned. With an id, only the given
    // fields change.
    std::string Put(const backend::Change& change) { return store.SaveAsOperator({change}).records.at(0).objectId; }

    static backend::Fields Tally(int wins, int losses) {
        // One win and two losses give 0.333. Zero wins are caught first, since 0-0 would divide by
        // zero.
        const float ratio = wins == 0 ? 0 : static_cast<float>(wins) / (wins + losses);
        return {{"battleWin", wins}, {"battleLose", losses}, {"battleWinPercentage", GeoPoint{ratio, 0}}};
    }

    // Someone on another device who has not played yet, unless `fields` say otherwise.
    std::string AddPlayer(const std::string& name, backend::Fields fields = {}) {
        // Neither merge nor insert replaces a key that is already there, so what the caller passed
        // wins over these defaults.
        fields.merge(Tally(0, 0));
        fields.insert({{"userName", name}, {"noBattle", 0}, {"battleChallenged", 0}, {"geoPoint", GeoPoint()}});
        return Put({.className = "UserData", .set = fields});
    }

    backend::Fields Player(const std::string& id) {
        return store.Find(backend::Query("UserData").Equal("objectId", id)).records.at(0).fields;
    }

    void SetServerData(backend::Fields fields) {
        Put({"ServerData", store.Find(backend::Query("ServerData")).records.at(0).objectId, std::move(fields)});
    }

    // Noon of 31 January in Japan.
    const DateTime CALENDAR_START = *DateTime::Parse("2027-01-31T03:00:00Z");

    // Members are destroyed from the last to the first, so the folder outlives the store and
    // server that use it.
    TempFolder folder;
    backend::Store store{folder / "store", {.practiceRivals = false}};
    std::optional<ServerProcess> server;
    std::optional<Engine> engine;
    std::optional<Platform> platform;
    Ref<ZedovNetwork> network;
    ReturnData reply;
    double seconds = 0;
};

}  // namespace brisken
