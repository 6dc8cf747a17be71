// Plays the title, the racket selection, a match, a five-draw's show, the busiest challenge stage, the online lobby,
// the zoom of its map into a rival's prefecture, the ranking page's pies, a full daily ranking of players and the
// tournament's national victory, and prints how long their frames took.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "backend/RankingKeys.h"
#include "backend/Store.h"
#include "benchmark/FrameMeter.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Sprite.h"
#include "frame/SceneManager.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaManager.h"
#include "gacha/Scene_Gacha.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineChart.h"
#include "online/screens/OnlineDailyRanking.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlinePieChart.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"
#include "platform/backend/BackendClient.h"
#include "support/TempFolder.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/VictoryProduction.h"

namespace {

using namespace brisken;
using Json = nlohmann::ordered_json;

constexpr int HEAVIEST_STAGE = 0;  // the classroom; --stage measures the others
constexpr int MATCH_LENGTH = 3;    // in menus' lengths: time for the opening banner and several points
// From the hit of a five-draw: the five flights, the slow motion and the capsules' bursts.
constexpr float GACHA_SHOW_SECONDS = GachaBall::HIT_EFFECT_SECONDS + 0.5f;
// A pie's sweep: a hundredth of a turn a frame.
constexpr float PIE_REVEAL_SECONDS = 1.7f;

// In the order in which they are played.
constexpr const char* SCENES[] = {"title",
                                  "racket_select",
                                  "rally",
                                  "gacha_five_show",
                                  "challenge_busiest",
                                  "online_lobby",
                                  "online_map_zoom",
                                  "ranking_pie_reveal",
                                  "daily_ranking_300",
                                  "tournament_victory"};
constexpr int FIRST_ONLINE_SCENE = 5;  // the later ones go on from the lobby's sign-up

struct Options {
    int frames = 400;
    int stage = HEAVIEST_STAGE;
    std::string only;  // one scene, or all when empty
};

int SceneIndex(std::string_view name) {
    return static_cast<int>(std::ranges::find(SCENES, name) - std::begin(SCENES));
}

// The scene asked for, and for an online one the online scenes played before it, which it goes on from.
bool Plays(const Options& options, std::string_view scene) {
    if (options.only.empty() || options.only == scene) return true;
    const int index = SceneIndex(scene);
    return index >= FIRST_ONLINE_SCENE && index < SceneIndex(options.only);
}

// By the kernel's own record, so that loading the program and its libraries counts.
double MillisecondsSinceProcessStart() {
    constexpr int FIELDS_BEFORE_START_TIME = 19;  // after the program's name
    std::ifstream stat("/proc/self/stat");
    std::string skipped;
    std::getline(stat, skipped, ')');
    for (int i = 0; i < FIELDS_BEFORE_START_TIME; ++i) stat >> skipped;
    double startTicks = 0;
    if (!(stat >> startTicks)) throw std::runtime_error("cannot read /proc/self/stat");

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - startTicks * 1e3 / sysconf(_SC_CLK_TCK);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// What the process holds now, where the peak above may have passed long ago.
double CurrentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    throw std::runtime_error("cannot read /proc/self/status");
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json Describe(const FrameMeter::Figures& figures) {
    return {{"frame_ms_p50", Rounded(figures.frameMedian)},
            {"frame_ms_p99", Rounded(figures.frameP99)},
            {"logic_ms_p50", Rounded(figures.logicMedian)},
            {"logic_ms_p99", Rounded(figures.logicP99)},
            {"draw_calls", figures.drawCalls}};
}

// Every frame of the splash and the loading picture is drawn on the way.
double StartUp(Driver& driver) {
    driver.Run("set DEFINE_FIRST_HELP_TITLE 1\nset DEFINE_FIRST_HELP_RACKETSELECT 1");
    while (screen_reader::SceneName() != "TITLE") driver.Step();
    Renderer::Get().Finish();
    return MillisecondsSinceProcessStart();
}

FrameMeter::Figures MeasureTitle(FrameMeter& meter, const Options& options) {
    return meter.Measure(options.frames, [](int) {});
}

// A finger flicking from `from` to `to` every `period` frames, over `frames` of them: so many times one way, then as
// many back.
struct Flicks {
    Vec2 from, to;
    int period, frames, eachWay;
};

FrameMeter::Figures MeasureFlicks(Driver& driver, FrameMeter& meter, const Options& options, const Flicks& flicks) {
    constexpr int FINGER = 0;
    const FrameMeter::Figures figures = meter.Measure(options.frames, [&](int frame) {
        const int step = frame % flicks.period;
        const bool isReturning = frame / flicks.period / flicks.eachWay % 2 == 1;
        const float share = static_cast<float>(step) / static_cast<float>(flicks.frames);
        const Vec2 point = math::Lerp(flicks.from, flicks.to, isReturning ? 1 - share : share);
        if (step == 0) {
            driver.FingerDown(FINGER, point);
        } else if (step < flicks.frames) {
            driver.FingerMove(FINGER, point);
        } else if (step == flicks.frames) {
            driver.FingerUp(FINGER);
        }
    });
    driver.FingerUp(FINGER);
    return figures;
}

// Flicks the list to its far end and back.
FrameMeter::Figures MeasureRacketSelection(Driver& driver, FrameMeter& meter, const Options& options) {
    driver.Tap("ClickSingleButton");
    driver.WaitForScene("RACKET_SELECT");
    return MeasureFlicks(driver, meter, options,
                         {.from = {680, 445}, .to = {70, 445}, .period = 40, .frames = 24, .eachWay = 5});
}

FrameMeter::Figures MeasureRally(Driver& driver, FrameMeter& meter, const Options& options) {
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::MULTI);
    GameSaveData::SetMemberNum(2);
    GameSaveData::SetPlayerNum(1);
    GameSaveData::SetCpuNum(1);
    GameSaveData::SetSelectDeskNo(options.stage);
    SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
    driver.WaitForScene("MAIN_GAME");
    Bot bot;
    return meter.Measure(options.frames * MATCH_LENGTH, [&bot](int) { bot.Play(); });
}

// The bot hits the five-draw's toss off the clock; the show is timed from the frame of the hit.
FrameMeter::Figures MeasureGachaFive(Driver& driver, FrameMeter& meter) {
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::SINGLE);
    SceneManager::Instance()->NextScene(SceneType::GACHA);
    driver.WaitForScene("GACHA");
    GameSaveData::SetHavePoint(Scene_Gacha::PLAY_POINT_FIVE);
    driver.Tap("ClickStart5Gacha");
    const Ref<GachaBall> shuttle = FindByType<Scene_Gacha>()->GetManager()->ball;
    Bot bot;
    driver.SetBot([&bot] { bot.Play(); });
    driver.WaitUntil([&shuttle] { return shuttle->IsSmash(); }, 20, "the bot's hit");
    driver.SetBot({});
    return meter.Measure(Time::FramesIn(GACHA_SHOW_SECONDS), [](int) {});
}

// The challenge stage with the most bodies on the move: markers falling in lines into each other, with every shuttle
// left lying among them. The bot serves again and again, and the attempt is retried whenever it ends.
FrameMeter::Figures MeasureChallenge(Driver& driver, FrameMeter& meter, const Options& options) {
    constexpr int BUSIEST_AREA = 1, BUSIEST_STAGE = 1;
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::CHALLENGE);
    GameSaveData::SetSelectChallengeAreaNo(BUSIEST_AREA);
    GameSaveData::SetSelectChallengeStageNo(BUSIEST_STAGE);
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
    driver.WaitForScene("CHALLENGE");
    driver.WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); }, 3,
                     "the conditions");
    driver.Wait(1);
    driver.Tap("ClickClearConditionsDialog");
    driver.WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
    auto bot = std::make_unique<Bot>(BotOptions{.returns = false});
    return meter.Measure(options.frames * MATCH_LENGTH, [&bot](int) {
        const Ref<Scene_Challenge> scene = FindByType<Scene_Challenge>();
        if (scene && scene->resultManager && !SceneManager::Instance()->GetFadeFlg()) {
            bot = std::make_unique<Bot>(BotOptions{.returns = false});
            Scene_Challenge::IsGameRetry = true;
            SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
        }
        bot->Play();
    });
}

// Wins in every prefecture, club and subject, fewer down each list, so that every pie has all six slices.
void SeedRankingDay(const std::string& folder, const std::string& day) {
    constexpr int MOST = 30, STEP = 3;
    backend::Fields counts{{"day", day}};
    const auto count = [&counts](const auto& keys) {
        for (int i = 0; i < std::ssize(keys); ++i) counts[std::string(keys[i])] = std::max(1, MOST - STEP * i);
    };
    count(backend::ADDRESS_KEYS);
    count(backend::CLUB_KEYS);
    count(backend::SUBJECT_KEYS);
    backend::Store(folder + "/" + BackendClient::STORE_FILE).SaveAsOperator({{"ProfileRanking", "", counts}});
}

// The ranking page as the title's button opens it: its three pies sweep in, and their rows slide in beside them.
FrameMeter::Figures MeasureRankingReveal(Driver& driver, FrameMeter& meter, const std::string& folder) {
    driver.Run("set DEFINE_FIRST_HELP_RANKING 1\nset DEFINE_OPEN_RANKING 1");
    ZedovNetwork::Instance()->myData.userId = "bench";
    SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE);
    driver.WaitForScene("ONLINE_BATTLE");
    // The page opens on the server's status, and asks for the charts half a second later.
    driver.WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 20, "the server's status");
    SeedRankingDay(folder, ZedovNetwork::DateToString(ZedovNetwork::Instance()->GetClock(), true));
    driver.WaitUntil(
        [] {
            const Ref<Scene_Online> scene = FindByType<Scene_Online>();
            return scene && scene->onlineRanking->addressChart->pieChart->IsRevealing();
        },
        20, "the pies' reveal");
    return meter.Measure(Time::FramesIn(PIE_REVEAL_SECONDS), [](int) {});
}

// The longest list that a day can give, flicked towards its end and back.
FrameMeter::Figures MeasureDailyRanking(Driver& driver, FrameMeter& meter, const Options& options) {
    constexpr int PLAYERS = 300;
    SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE);
    driver.WaitForScene("ONLINE_BATTLE");
    driver.WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the server's status");
    driver.Wait(1);

    std::vector<UserData> players(PLAYERS);
    for (int rank = 1; rank <= PLAYERS; ++rank) {
        UserData& player = players[rank - 1];
        player.userId = fmt::format("p{}", rank);
        player.userName = fmt::format("ランカー{}", rank);
        player.battleWin = PLAYERS - rank;
    }
    const Node parent =
        FindByType<Scene_Online>()->node.AddChild("DailyParent", {0, 0, online_templates::PAGE_DIALOG_Z});
    Instantiate(online_templates::BuildDailyRanking, parent).Get<OnlineDailyRanking>()->Show(true, players);
    driver.Wait(1);

    return MeasureFlicks(driver, meter, options,
                         {.from = {375, 500}, .to = {375, 950}, .period = 20, .frames = 6, .eachWay = 10});
}

void AwaitNetwork(Driver& driver) {
    driver.WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the backend's answer");
}

// A first visit signs up on the embedded backend by touch, and the lobby is timed at rest once it has slid in.
FrameMeter::Figures MeasureOnlineLobby(Driver& driver, FrameMeter& meter, const Options& options) {
    Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_PROFILE, 1);
    Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::SINGLE);
    SceneManager::Instance()->NextScene(SceneType::ONLINE_BATTLE);
    driver.WaitForScene("ONLINE_BATTLE");
    AwaitNetwork(driver);
    driver.Wait(1);
    driver.Tap("ClickEntry");
    driver.Wait(0.5f);
    driver.Tap("ClickOk");
    AwaitNetwork(driver);
    driver.WaitUntil([] { return FindByType<OnlineMain>() != nullptr; }, 5, "the lobby");
    driver.Wait(2);
    AwaitNetwork(driver);
    return meter.Measure(options.frames, [](int) {});
}

// From the zoom's start until the fade that covers the screen is stopped: the map grows fivefold about the cursor, the
// target's burst joins it a second in, the fade two seconds after that, and the fade outlives the map by two seconds.
FrameMeter::Figures MeasureMapZoom(Driver& driver, FrameMeter& meter) {
    constexpr float ZOOM_TO_FADE_STOP = 6.5f;
    driver.Tap("ClickFind");
    const Ref<OnlineJapan> japan = FindByType<OnlineMain>()->japan;
    driver.WaitUntil([&japan] { return japan->japan->node.LocalScale().x > 1; }, 20, "the zoom");
    return meter.Measure(Time::FramesIn(ZOOM_TO_FADE_STOP), [](int) {});
}

// A cycle just joined, its bracket under the nation's victory: fireworks of every type, the title and the champion's
// name. The tournament's heaviest moment.
FrameMeter::Figures MeasureTournamentVictory(Driver& driver, FrameMeter& meter, const std::string& playerId) {
    constexpr float ROCKETS_UP_SECONDS = 2, VICTORY_SECONDS = 8;
    ZedovNetwork::Instance()->myData.userId = playerId;
    SceneManager::Instance()->NextScene(SceneType::TOURNAMENT);
    driver.WaitForScene("TOURNAMENT");
    driver.WaitUntil(
        [] {
            const Ref<OnlineAccessDialog> busy = FindByType<OnlineAccessDialog>();
            return !busy || !busy->IsShow();
        },
        20, "the rivals' search");
    // The opening's tap joins the cycle once its fanfare has played; the navigator's talk leads to the roulette.
    driver.Run("wait 2\ntap 375 300\nwait 3\ntap 375 300\nuntil pref TOURNAMENT_PT 1 10\nwait 3\ntap 375 300\nwait 8");
    GameSaveData::SetNowTournamentType(GameSaveData::TournamentType::NATIONAL_COMPE, false);
    FindByType<Scene_Tournament>()->victoryProduction->Play(0, "全国大会", {});
    driver.Wait(ROCKETS_UP_SECONDS);
    return meter.Measure(Time::FramesIn(VICTORY_SECONDS), [](int) {});
}

Json Run(const Options& options) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path()});
    FrameMeter meter(driver);
    const double startUp = StartUp(driver);
    driver.DismissPopups();

    Json scenes;
    std::string playerId;
    const auto measure = [&](const char* scene, const auto& play) {
        if (!Plays(options, scene)) return;
        const FrameMeter::Figures figures = play();
        if (options.only.empty() || options.only == scene) scenes[scene] = Describe(figures);
    };
    measure("title", [&] { return MeasureTitle(meter, options); });
    measure("racket_select", [&] { return MeasureRacketSelection(driver, meter, options); });
    measure("rally", [&] { return MeasureRally(driver, meter, options); });
    measure("gacha_five_show", [&] { return MeasureGachaFive(driver, meter); });
    measure("challenge_busiest", [&] { return MeasureChallenge(driver, meter, options); });
    measure("online_lobby", [&] { return MeasureOnlineLobby(driver, meter, options); });
    measure("online_map_zoom", [&] { return MeasureMapZoom(driver, meter); });
    if (Plays(options, "online_lobby")) playerId = ZedovNetwork::Instance()->myData.userId;
    measure("ranking_pie_reveal", [&] { return MeasureRankingReveal(driver, meter, folder.Path()); });
    measure("daily_ranking_300", [&] { return MeasureDailyRanking(driver, meter, options); });
    measure("tournament_victory", [&] { return MeasureTournamentVictory(driver, meter, playerId); });

    Json figures{{"fill_ms", Rounded(meter.YardstickMedian())},
                 {"startup_ms", std::round(startUp)},
                 {"peak_rss_mb", std::round(PeakMegabytes())}};
    // By now the title, a match, a five-draw, a challenge stage, the online lobby and the tournament have all been
    // seen.
    if (options.only.empty()) figures["rss_after_every_mode_mb"] = std::round(CurrentMegabytes());
    figures["scenes"] = scenes;
    return figures;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only a mistake in the options' set-up throws
int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays ten scenes headless at 750x1334 and prints their frame times as JSON.", "brisken-bench");
    app.add_option("--frames", options.frames, "Frames to time in each menu; the match gets three times as many")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    app.add_option("--stage", options.stage, "The match's stage")
        ->check(CLI::Range(0, GameDataParams::DESK_NUM - 1))
        ->capture_default_str();
    app.add_option("--only", options.only, "Times this scene alone; an online one after the online scenes before it")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(SCENES), std::end(SCENES))));
    CLI11_PARSE(app, argc, argv);

    try {
        fmt::print("{}\n", Run(options).dump(2));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brisken-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
