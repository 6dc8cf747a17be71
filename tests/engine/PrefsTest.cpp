/*
 * Checks that saved values survive restarts, kills, damaged files and a full disk. The engine
 * lives in an optional: destroying it and building it anew over the same temporary folder stands
 * for quitting and starting the game. Tests write through Prefs or PrefStore, then restart and
 * read back, or load the save file directly to see what is on disk. What a start prints on stderr
 * tells whether it had to repair something.
 */
#include "engine/storage/Prefs.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/PrefStore.h"
#include "engine/storage/SaveFolder.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PrefsTest : public testing::Test {
protected:
    // Gives what the start printed.
    std::string Restart() {
        // The old engine goes before the capture begins, so that anything it prints on quitting is
        // not taken for output of the new start.
        engine.reset();
        testing::internal::CaptureStderr();
        engine.emplace(EngineOptions{.dataFolder = folder.Path()});
        return testing::internal::GetCapturedStderr();
    }

    void SaveAndQuit(int points) {
        Restart();
        Prefs::SetInt("POINTS", points);
        engine.reset();
    }

    // Members are destroyed in reverse order, so the engine is gone before its folder. The paths
    // below also need the folder built first.
    TempFolder folder;
    const std::string save = folder.Path() + "/" + SaveFolder::SAVE_NAME;
    const std::string copy = folder.Path() + "/" + SaveFolder::COPY_NAME;
    std::optional<Engine> engine;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAndBytesAcrossARestart) {
    const PrefValues values = {{"LOW", INT_MIN}, {"DIGITS", "007"}, {"EMPTY", ""}, {"'); --", "机\0\xFF'"s}};
    EXPECT_EQ(Restart(), "");
    for (const auto& [key, value] : values) PrefStore::Get().Set(key, value);
    Prefs::SetInt("GONE", 1);
    Restart();
    Prefs::DeleteKey("GONE");

    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(PrefStore::Get().Values(), values);
    EXPECT_EQ(Prefs::GetInt("DIGITS", -1), -1);
    EXPECT_EQ(Prefs::GetString("LOW", "none"), "none");

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("LOW"));
}

TEST_F(PrefsTest, APauseSaves) {
    Restart();
    Prefs::SetInt("POINTS", 5);
    engine->SetPaused(true);
    EXPECT_EQ(SaveFile(save).Load(), (PrefValues{{"POINTS", 5}}));
}

// Each frame pays a reward, asks for a save, and only then notes that it has paid.
[[noreturn]] void PayRewardsUntilKilled(const std::string& folder, int readyPipe) {
    Engine engine({.dataFolder = folder});
    for (bool isFirst = true;; isFirst = false) {
        const int round = Prefs::GetInt("PAID") + 1;
        Prefs::SetInt("POINTS", round * 10);
        // Asked for between POINTS and PAID: a save taken on the spot would hold a reward not yet
        // noted as paid, which the check after the kill would find.
        Prefs::Save();
        Prefs::SetString("PAGES", std::string(50'000, 'a' + round % 26));
        Prefs::SetInt("PAID", round);
        engine.Step();
        if (!isFirst) continue;
        // One whole round is on disk before the pipe closes, so the parent can expect PAID to grow
        // with every kill.
        PrefStore::Get().SaveNow();
        close(readyPipe);
    }
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesAWholeSave) {
    int paidBefore = 0;
    for (int kills = 0; kills < 40; ++kills) {
        engine.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PayRewardsUntilKilled(folder.Path(), ready[1]);
        // While the parent holds a write end, read would never see the end of the pipe and would
        // wait forever.
        close(ready[1]);
        char none;
        EXPECT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        // The delay grows from 0 to 39 * 370 = 14,430 microseconds, so the kills fall at different
        // moments of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(kills * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        EXPECT_EQ(Restart(), "");
        const int paid = Prefs::GetInt("PAID");
        ASSERT_GT(paid, paidBefore);
        ASSERT_EQ(Prefs::GetInt("POINTS"), paid * 10);
        ASSERT_TRUE(Prefs::GetString("PAGES") == std::string(50'000, 'a' + paid % 26));
        paidBefore = paid;
    }
}

TEST_F(PrefsTest, ASaveReachesTheDiskWhileTheGameRunsAndHoldsTheWholeFrame) {
    Restart();
    Prefs::SetInt("POINTS", 10);
    Prefs::Save();
    Prefs::SetInt("PAID", 1);
    engine->Step();
    Prefs::SetInt("UNSAVED", 1);
    engine->Step();
    // The copy is begun once the save is complete.
    for (int tries = 0; tries < 30'000 && !fs::exists(copy); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // PAID was set after the request but in the same frame, so it is included; UNSAVED came a
    // frame later without a request.
    EXPECT_EQ(SaveFile(save).Load(), (PrefValues{{"PAID", 1}, {"POINTS", 10}}));
}

TEST_F(PrefsTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed) {
    SaveAndQuit(70);
    const std::string sound = Contents(save);
    // The third keeps the first 4096 bytes and spoils the rest. The save must be longer than that,
    // as the subtraction is unsigned.
    const std::string damaged[] = {
        "not a database, but long enough to be looked at",
        sound.substr(0, sound.size() / 2),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x55'),
    };
    int number = 0;
    for (const std::string& bytes : damaged) {
        engine.reset();
        std::ofstream(save, std::ios::binary) << bytes;
        EXPECT_THAT(Restart(), HasSubstr("set aside"));
        EXPECT_EQ(Prefs::GetInt("POINTS"), 70);
        EXPECT_EQ(Restart(), "") << "the save is whole again";
    }
    for (const std::string& bytes : damaged)
        EXPECT_TRUE(Contents(save + ".damaged-" + std::to_string(++number)) == bytes);

    engine.reset();
    fs::resize_file(save, 0);
    EXPECT_THAT(Restart(), HasSubstr("last good copy"));
    EXPECT_EQ(Prefs::GetInt("POINTS"), 70);
}

TEST_F(PrefsTest, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
    for (const std::string& path : {save, copy}) std::ofstream(path) << "scribbles";
    SaveAndQuit(1);
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(Prefs::GetInt("POINTS"), 1);
    for (const std::string& path : {save, copy}) EXPECT_EQ(Contents(path + ".damaged-1"), "scribbles");
}

TEST_F(PrefsTest, AFullDiskKeepsThePreviousSaveUntilThereIsRoomAgain) {
    SaveAndQuit(70);
    Restart();
    Prefs::SetInt("POINTS", 80);
    Prefs::SetString("PAGES", std::string(200'000, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, so it can be raised again. With SIGXFSZ ignored, writing
    // past 50,000 bytes fails with an error instead of ending the process, and PAGES alone needs
    // 200,000.
    const rlimit full{50'000, roomy.rlim_max};
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    PrefStore::Get().SaveNow();
    setrlimit(RLIMIT_FSIZE, &roomy);
    signal(SIGXFSZ, handler);

    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not save"));
    EXPECT_EQ(SaveFile(save).Load(), (PrefValues{{"POINTS", 70}}));
    Restart();
    // The failed save left the values in memory, and quitting writes them now that the limit is
    // lifted.
    EXPECT_EQ(Prefs::GetInt("POINTS"), 80);
}

}  // namespace
}  // namespace brisken
