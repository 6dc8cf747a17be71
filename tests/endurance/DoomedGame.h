#pragma once

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefStore.h"

namespace brisken {

// The game forked into a process of its own, to be killed at a moment that the test picks. The two share `words` in
// memory: the game writes them as it plays, and the killer reads them to pick its moment and, after the kill, to know
// what the game had done by then.
template <class Words>
class DoomedGame {
public:
    static constexpr int LONGEST_DELAY_MICROSECONDS = 4000;  // from the moment to the kill

    DoomedGame() : words(Map()) {}
    ~DoomedGame() {
        // A test that failed halfway leaves no game playing on, ...
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        std::destroy_at(&words);
        munmap(&words, sizeof(Words));
    }
    DoomedGame(const DoomedGame&) = delete;
    DoomedGame& operator=(const DoomedGame&) = delete;

    // With fresh words. The game plays with its standard output shut, and ends with a failure should `play` throw or
    // return.
    void Start(const std::function<void(Words&)>& play) {
        ASSERT_LE(game, 0) << "the last game is still playing";
        std::destroy_at(&words);
        new (&words) Words{};
        std::fflush(stdout);
        game = fork();
        ASSERT_GE(game, 0);
        if (game > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // nor does one that crashed
        try {
            if (std::freopen("/dev/null", "w", stdout)) play(words);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }

    // Until `isDue`, failing if the game ends by itself first.
    void WaitUntil(const std::function<bool()>& isDue) {
        while (!isDue()) {
            const pid_t ended = waitpid(game, nullptr, WNOHANG);
            if (ended != 0) game = 0;
            ASSERT_EQ(ended, 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    // A random moment later, and checks that the kill is what ended it.
    void Kill(RandomStream& whim) {
        std::this_thread::sleep_for(std::chrono::microseconds(whim.Range(0, LONGEST_DELAY_MICROSECONDS)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        game = 0;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    Words& words;

private:
    static Words& Map() {
        void* memory = mmap(nullptr, sizeof(Words), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return *new (memory) Words{};
    }

    pid_t game = 0;
};

// The fixture of a test that kills games, with a stream of whims of its own that picks the moments.
template <class Words, uint64_t SEED>
class DoomedGameTest : public testing::Test {
protected:
    RandomStream whim{SEED};
    DoomedGame<Words> game;
    Words& words = game.words;
};

// What every game that pays tells its killer: the frames it has played, the payments it has made and the frame of the
// last one.
struct Payments {
    std::atomic<int> frame, payments, paidFrame;
};

constexpr int SAVE_FRAMES = Time::FRAME_RATE;  // points that have been shown for this long count as saved

// From now on, a payment in each frame in which `isPaid` finds one. In the frame in which the last payment, or the
// start when there is none, has been shown for SAVE_FRAMES, it waits for the disk and lets `noteSaved` tell what is
// now known to be saved.
inline void CountPayments(Driver& driver, Payments& words, std::function<bool()> isPaid,
                          std::function<void()> noteSaved) {
    driver.SetWatcher([&words, isPaid = std::move(isPaid), noteSaved = std::move(noteSaved)] {
        if (isPaid()) {
            words.paidFrame = words.frame.load();
            ++words.payments;
        }
        if (++words.frame != words.paidFrame + SAVE_FRAMES) return;
        PrefStore::Get().WaitForDisk();
        noteSaved();
    });
}

// Anywhere until that frame, or until that many payments have been made.
template <class Words>
void KillAtFrameOrPayment(DoomedGame<Words>& game, RandomStream& whim, int frame,
                          int payments = std::numeric_limits<int>::max()) {
    const Words& words = game.words;
    ASSERT_NO_FATAL_FAILURE(game.WaitUntil([&] { return words.frame >= frame || words.payments >= payments; }));
    ASSERT_NO_FATAL_FAILURE(game.Kill(whim));
}

// What a game that makes one press tells its killer: that it is ready to press, from which frame, and whether the
// press has paid.
struct PressWords {
    std::atomic<int> frame, readyFrame, ready, paid;
};

// At a random frame of the `window` from the moment the game is ready to press, or just as what the press paid is on
// its way to the disk.
template <class Words>
void KillAroundThePress(DoomedGame<Words>& game, RandomStream& whim, int window) {
    const Words& words = game.words;
    ASSERT_NO_FATAL_FAILURE(game.WaitUntil([&] { return words.ready == 1; }));
    const int frame = words.readyFrame + whim.Range(0, window);
    if (whim.Range(0, 2) == 0) {
        ASSERT_NO_FATAL_FAILURE(game.WaitUntil([&] { return words.frame >= frame; }));
    } else {
        ASSERT_NO_FATAL_FAILURE(
            game.WaitUntil([&] { return words.paid == 1 || words.frame >= words.readyFrame + 10 * window; }));
    }
    ASSERT_NO_FATAL_FAILURE(game.Kill(whim));
}

}  // namespace brisken
