/*
 * Runs the programs as real processes through the shell and checks their exit codes, output and
 * files. Every command goes through Run, which wraps it with Shell and catches both output streams
 * in files; Drive adds a script for brisken-drive, and TraceRally plays a whole rally and returns
 * its frame trace. Each test has its own folder, but the runs within a test share it, so a later
 * run overwrites the out, err, script and trace of the one before. One test starts no program and
 * checks the trace comparison on which the rally test depends.
 */
#include <sys/wait.h>

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/FrameTraces.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Windows that are shown nowhere, and a sound device that is not there.
constexpr const char* NO_DESKTOP = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none";

// The bot against the CPU for 40 s on the classroom, the heaviest stage and the one that brisken-bench times.
constexpr const char* TRACED_RALLY = R"(trace rally.trace
set PREF_SETTING_COURT 0
dismiss
tap ClickMultiButton
tap ClickCloseHelp
until scene MULTI_MENU
tap ClickRacketSelectButton
until scene RACKET_SELECT
tap "つぎへ"
tap "とじる"
wait 0.5
tap ClickRacket(0)
tap ClickTableSelectButton
until scene MULTI_MENU
tap ClickTile(0)
tap ClickDecisionBtn
tap ClickStart
until scene MAIN_GAME
bot play
wait 40
)";

class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string out, err;
    };

    // The folder of the test binary comes first in PATH, so programs beside it win over installed
    // ones. XDG_DATA_HOME is expanded after the cd and so points into the test's folder, which
    // keeps the player's own data out of it.
    std::string Shell(const std::string& command) const {
        const std::string programs = fs::canonical("/proc/self/exe").parent_path();
        return fmt::format("cd '{}' && export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" && {}", folder.Path(),
                           programs, command);
    }

    Outcome Run(const std::string& command) const {
        // The parentheses make the redirection cover the whole of a compound command, and let an
        // exit inside it end only that subshell. std::system returns a wait status, from which
        // WEXITSTATUS takes the exit code.
        const int status = std::system(Shell(fmt::format("({}) >out 2>err", command)).c_str());
        return {WEXITSTATUS(status), Read("out"), Read("err")};
    }

    Outcome Drive(const std::string& script, const std::string& flags = "") const {
        // The temporary stream is destroyed at the end of this statement, which writes the script
        // out before the program starts to read it.
        std::ofstream(folder.Path() + "/script") << script;
        return Run("brisken-drive " + flags + " script");
    }

    // Returns the text itself, not the file's name, because the next rally writes to the same
    // file.
    std::string TraceRally(const std::string& flags) const {
        const Outcome outcome = Drive(TRACED_RALLY, flags);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        return Read("rally.trace");
    }

    std::string Read(const std::string& name) const {
        std::ifstream file(folder.Path() + "/" + name);
        // A file that does not exist gives an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TempFolder folder;
};

TEST_F(ProgramTest, WhatStopsTheGameFromStartingIsSaidInOneLine) {
    const struct {
        const char* command;
        const char* says;
    } CASES[] = {
        {"brisken --windowed", "--windowed"},
        {"brisken --data-dir", "--data-dir"},
        {"brisken --backend nonsense", "backend"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=\"$PWD\" brisken", "display"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR brisken", "display"},
        {"touch file && brisken --data-dir file/below", "data folder file/below"},
        {"mkdir odd && printf '# mine\\nadLinkBase\\n' > odd/settings.ini && brisken --data-dir odd",
         "odd/settings.ini, line 2"},
        {"mkdir bin && cp \"$(command -v brisken)\" bin && bin/brisken", "share/games/brisken"},
        {"brisken-drive --size 750", "--size"},
        {"brisken-drive --clock noon", "--clock"},
        {"brisken-drive missing.drive", "missing.drive"},
    };
    // The rows share one folder, so what one creates is still there for the next. The rows about
    // the display take SDL_VIDEODRIVER away again with env, since it is exported for all of them
    // here.
    for (const auto& [command, says] : CASES) {
        const Outcome outcome = Run(fmt::format("export {}; {}", NO_DESKTOP, command));
        // Other codes would mean another kind of end: 127 is a command that the shell did not
        // find, and 128 or more a death by signal.
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.err, HasSubstr(says)) << command;
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }
}

// The first game runs in the background until it has written something, so the second is sure to
// meet a running one. It is then ended with a signal, and its status 0 shows that it shut down by
// itself; a process killed by that signal would give 143. Last, brisken-drive runs an empty script
// on the same data folder, and its status becomes the outcome's.
TEST_F(ProgramTest, TheGameRunsSilentKeepsASecondOneOutAndEndsCleanly) {
    // The line about sound is printed once the game has started.
    const Outcome outcome =
        Run(fmt::format("export {}; brisken 2>first & until [ -s first ]; do sleep 0.05; done; "
                        "brisken; echo second $?; sleep 1; kill $!; wait $!; echo first $?; brisken-drive --data-dir "
                        "brisken </dev/null",
                        NO_DESKTOP));
    EXPECT_THAT(Read("first"), HasSubstr("without sound"));
    EXPECT_THAT(outcome.err, HasSubstr("another game is already running"));
    EXPECT_EQ(outcome.out, "second 1\nfirst 0\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

// The validators write to the error stream, so the standard output holds just the listing and the
// icon line and can be compared exactly.
TEST_F(ProgramTest, TheInstallationDescribesTheGameAsDesktopsExpect) {
    // The metainfo names the .desktop file as the way to start the game, and the .desktop file names the icon.
    const Outcome outcome = Run(fmt::format(
        "{} --prefix \"$PWD/usr\" >/dev/null || exit; cd usr/share; "
        "ls metainfo applications icons/hicolor/scalable/apps; grep -x Icon=brisken applications/brisken.desktop; "
        "appstreamcli validate --no-net metainfo/*.xml >&2 && appstreamcli validate-tree --no-net .. >&2",
        INSTALL_COMMAND));
    // ls sorts the folders it is given by name, so applications comes first although the command
    // names metainfo first.
    EXPECT_EQ(outcome.out,
              "applications:\nbrisken.desktop\n\nicons/hicolor/scalable/apps:\nbrisken.svg\n\nmetainfo:\n"
              "com.example.quorvel.brisken.metainfo.xml\nIcon=brisken\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

// HOME is the test's folder and XDG_DATA_HOME is unset, so the data folder is the default one
// below HOME. The settings are written before the installation; the listing shows that they are
// unchanged and that nothing was put beside them. The game is then started by its path, to run the
// installed copy and not the one in PATH.
TEST_F(ProgramTest, InstalledIntoTheHomeFolderItRunsAndLeavesThePlayersFilesAlone) {
    const Outcome outcome = Run(fmt::format(
        "export {} HOME=\"$PWD\"; unset XDG_DATA_HOME; data=.local/share/brisken; mkdir -p $data; "
        "echo '# mine' >$data/settings.ini; {} --prefix ~/.local >/dev/null || exit; ls $data; cat $data/settings.ini; "
        ".local/bin/brisken 2>log & until [ -s log ]; do sleep 0.05; done; kill $!; wait $!",
        NO_DESKTOP, INSTALL_COMMAND));
    EXPECT_EQ(outcome.out, "settings.ini\n# mine\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err << Read("log");
}

TEST_F(ProgramTest, ASeedAndAScriptRepeatARunExactly) {
    const std::string script = "until scene TITLE\nmonkey 30\ndump\nmonkey 30\ndump\n";
    const Outcome first = Drive(script, "--seed 7");
    // Two failed runs could also print the same, so the comparison makes sense only after a
    // success.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Drive(script, "--seed 7").out, first.out);
    // Another seed must change the output, or the equality above would hold even if the seed were
    // ignored.
    EXPECT_NE(Drive(script, "--seed 8").out, first.out);
}

TEST_F(ProgramTest, ASeedAndTheBotRepeatARallyFrameByFrame) {
    namespace traces = frame_traces;
    const std::string first = TraceRally("--seed 7");
    const std::vector<traces::Line> lines = traces::Parse(first);

    // Real play, not an idle screen: the shuttle flies and points are won.
    int rallyFrames = 0, shuttleMoves = 0, scoreChanges = 0;
    // Starts at 1 because each line is compared with the one before it.
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto now = [&](std::string_view name) { return traces::Value(lines[i], name); };
        const auto before = [&](std::string_view name) { return traces::Value(lines[i - 1], name); };
        if (now("scene") != "MAIN_GAME") continue;
        ++rallyFrames;
        shuttleMoves += now("shuttle.pos") != before("shuttle.pos");
        // A score that appears where there was none is the start of the match and not a point.
        scoreChanges += before("score") != traces::NOTHING && now("score") != before("score");
    }
    // 40 seconds at 60 frames each make 2400 frames, so 2000 leaves some room.
    EXPECT_GE(rallyFrames, 2000);
    EXPECT_GE(shuttleMoves, 1000);
    EXPECT_GE(scoreChanges, 2);

    EXPECT_EQ(traces::FirstDifference(first, TraceRally("--seed 7")), std::nullopt);
    EXPECT_NE(traces::FirstDifference(first, TraceRally("--seed 8")), std::nullopt);
}

// The message gives the first differing frame and then the field, with both values. A trace that
// ends early and a field that one side lacks count as differences too.
TEST(FrameTracesTest, TwoTracesAreComparedFieldByField) {
    const std::string trace = "frame=1 scene=TITLE score=-\nframe=2 scene=MAIN_GAME score=0-0\n";
    const struct {
        const char* other;
        std::optional<std::string> difference;
    } CASES[] = {
        {"frame=1 scene=TITLE score=-\nframe=2 scene=MAIN_GAME score=0-0\n", std::nullopt},
        {"frame=1 scene=TITLE score=-\nframe=2 scene=MAIN_GAME score=1-0\n",
         "first difference at frame 2, score: 0-0 vs 1-0"},
        {"frame=1 scene=TITLE score=-\n", "first difference at frame 2: the second trace ends there"},
        {"frame=1 scene=TITLE\nframe=2 scene=MAIN_GAME score=0-0\n",
         "first difference at frame 1: the field score vs nothing"},
    };
    for (const auto& [other, difference] : CASES) {
        EXPECT_EQ(frame_traces::FirstDifference(trace, other), difference) << other;
    }
}

TEST_F(ProgramTest, AFailedScriptNamesItsLineAndDumps) {
    const Outcome outcome = Drive("set NAME \"a # b\"  # a comment\n\nuntil text \"nowhere\" 1\nset LATER 1\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr("line 3: until text \"nowhere\" 1"));
    const auto dump = nlohmann::json::parse(outcome.out);
    // The wait of one second gives up after 60 frames. The dump is printed at that point, and the
    // line after the failing one has not run.
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_EQ(dump["prefs"]["NAME"], "a # b");
    EXPECT_FALSE(dump["prefs"].contains("LATER"));
}

}  // namespace
}  // namespace brisken
