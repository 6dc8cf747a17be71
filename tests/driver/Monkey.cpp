#include "driver/Monkey.h"

#include <algorithm>

#include <fmt/core.h>

#include "challenge/Scene_Challenge.h"
#include "data/GameSaveData.h"
#include "devtools/ChallengeDebug.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "gacha/Scene_Gacha.h"
#include "match/PauseManager.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "promotion/ScreenShotManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

using screen_reader::ButtonView;

enum class Antic { TapNovelButton, TapButton, TapTwoButtons, TapAnywhere, Drag, Back, Minimise };

constexpr std::pair<Antic, int> PERCENTAGES[] = {
    {Antic::TapNovelButton, 40}, {Antic::TapButton, 12}, {Antic::TapTwoButtons, 10}, {Antic::TapAnywhere, 13},
    {Antic::Drag, 16},           {Antic::Back, 8},       {Antic::Minimise, 1},
};

constexpr int SECOND_FINGER = 101;
constexpr int LONGEST_DRAG_FRAMES = 30;
constexpr int LONGEST_REST_FRAMES = 30;
constexpr int ANTICS_PER_ERRAND = 250;
constexpr int SECOND = Time::FRAME_RATE;
constexpr int LONGEST_MATCH_SPELL = 150 * SECOND, LONGEST_TUTORIAL_SPELL = 200 * SECOND;
constexpr int LONGEST_STANDSTILL = 30 * SECOND;
constexpr int LONGEST_SPELL = 20 * SECOND;  // of a bot's play in the gacha or on a stage
constexpr int ERRANDS = 6;
constexpr int STAGES_IN_AREA = 6;
constexpr char COMING_SOON[] = "準備中";

Antic AnticAt(int percentile) {
    for (const auto& [antic, percentage] : PERCENTAGES) {
        if ((percentile -= percentage) < 0) return antic;
    }
    return Antic::TapAnywhere;
}

// A dialog's buttons share one handler, so their captions tell them apart.
std::string Identity(const ButtonView& view) {
    return view.owner + "::" + view.name.substr(0, view.name.find('(')) +
           (view.owner == "DMButton" ? view.Caption() : "");
}

bool IsMatchUncovered() {
    return screen_reader::SceneName() == "MAIN_GAME" && screen_reader::FindButton("ClickPause") &&
           screen_reader::LayerCount() == 1;
}

std::string KindOfMatch() {
    const Ref<MainGameManager> match = CAC::MGM();
    if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::NETWORK)) return "online-battle";
    if (GameSaveData::CheckSelectMainGameMode(GameSaveData::MainGameMode::TOURNAMENT)) return "tournament-match";
    if (match->IsTwoPersonMatch()) return "two-person-match";
    if (match->IsMultiCpuBattle()) return "cpu-match";
    return match->SingleAreaNum() % MainGameManager::AREA_BOSS_SEPARATION == 0 ? "boss-area" : "area";
}

// Changes with every stroke and every point.
auto MatchProgress() {
    return std::pair(CAC::MGM()->ArrayPoint(), CAC::MRM()->ArrayRacket()[0]->IsReceiveEnable());
}

void ThrowIfFrozen() {
    if (screen_reader::IsFading() || !PauseManager::Exists()) return;
    if (screen_reader::LayerCount() == 0) throw DriveError("the layer stack is empty, so nothing takes input");
    // The gacha and a challenge stage in play stop the clock from their camera press until the picture's preview
    // closes; the camera of a stage's result leaves it running.
    const Ref<Scene_Gacha> gacha = FindByType<Scene_Gacha>();
    const Ref<ScreenShotManager> shots =
        ScreenShotManager::Exists() ? ScreenShotManager::Instance() : Ref<ScreenShotManager>();
    const bool isPreviewUp = shots && (shots->IsCapturing() || shots->IsDialogFlg());
    const Ref<Scene_Challenge> stage = FindByType<Scene_Challenge>();
    const bool isPaused = PauseManager::Instance()->rootPause.IsActive() || (gacha && gacha->isScreenShotBusy) ||
                          (stage && !stage->resultManager && isPreviewUp);
    // An online reveal that the application's pause broke off stands still behind its failure dialog, once the
    // dialog has grown.
    const Ref<OnlineAccessFailedDialog> failure = FindByType<OnlineAccessFailedDialog>();
    if (failure && failure->dialog.IsActiveSelf() &&
        failure->FailedType == OnlineAccessFailedDialog::FAILED_TYPE::DISCONNECT) {
        return;
    }
    // A developer's stage panel stops the clock on its own, and shows its first button meanwhile.
    const Ref<ChallengeDebug> panel = FindByType<ChallengeDebug>();
    const bool isStoppedByPanel = panel && !panel->debugBtnList.empty() && panel->debugBtnList.front().IsActiveSelf();
    if (Time::Scale() == 0 && !isPaused && !isStoppedByPanel) {
        throw DriveError("time stands still with no pause screen up");
    }
    if (Time::Scale() != 0 && isPaused) throw DriveError("time runs under the pause screen");
}

}  // namespace

void Monkey::Play(float seconds) {
    endFrame = Time::Frame() + std::lround(seconds * SECOND);
    while (HasTime()) {
        LookAround();
        if (Chance(ANTICS_PER_ERRAND)) {
            RunErrand();
            LookAround();
        }
        if (IsMatchUncovered() && Chance(3)) PlayMatch();
        if (screen_reader::SceneName() == "TUTORIAL" && Chance(4)) PlayTutorial();
        if (screen_reader::SceneName() == "GACHA" && Chance(3)) PlayGacha();
        if (screen_reader::SceneName() == "CHALLENGE" && Scene_Challenge::IsGameStart && Chance(3)) PlayStage();
        DoAntic();
        driver.Step(whim.Range(0, LONGEST_REST_FRAMES));
    }
}

bool Monkey::HasTime() const {
    return Time::Frame() < endFrame;
}

void Monkey::LookAround() {
    ThrowIfFrozen();
    visited.insert(screen_reader::SceneName());
    if (IsMatchUncovered()) visited.insert(KindOfMatch());
    for (const ButtonView& view : screen_reader::TappableButtons()) {
        if (!view.owner.empty()) visited.insert(view.owner);
    }
    if (screen_reader::ShowsText(COMING_SOON))
        visited.insert(fmt::format("{}({})", COMING_SOON, screen_reader::SceneName()));
}

void Monkey::DoAntic() {
    switch (AnticAt(whim.Range(0, 100))) {
        case Antic::TapNovelButton: return TapNovelButton();
        case Antic::TapButton: return driver.TapAt(AnyButton());
        case Antic::TapTwoButtons:
            driver.FingerDown(SECOND_FINGER, AnyButton());
            driver.FingerUp(SECOND_FINGER);
            driver.Step(whim.Range(0, 3));
            return driver.TapAt(AnyButton());
        case Antic::TapAnywhere: return driver.TapAt(AnyPoint());
        case Antic::Drag: {
            const Vec2 from = AnyPoint();
            const Vec2 to = AnyPoint();
            return driver.Drag(from, to, whim.Range(1, LONGEST_DRAG_FRAMES));
        }
        case Antic::Back: return driver.Back();
        case Antic::Minimise: Engine::Get().SetPaused(true); return Engine::Get().SetPaused(false);
    }
}

void Monkey::TapNovelButton() {
    std::vector<ButtonView> views = screen_reader::TappableButtons();
    if (views.empty()) return;
    std::rotate(views.begin(), views.begin() + whim.Range(0, static_cast<int>(views.size())), views.end());
    const ButtonView view = std::ranges::min(views, {}, [this](const auto& each) { return tapCounts[Identity(each)]; });
    ++tapCounts[Identity(view)];
    driver.TapAt(view.center);
}

Vec2 Monkey::AnyPoint() {
    return {whim.Range(0.f, LAYOUT_SIZE.x), whim.Range(0.f, LAYOUT_SIZE.y)};
}

Vec2 Monkey::AnyButton() {
    const auto buttons = screen_reader::TappableButtons();
    return buttons.empty() ? AnyPoint() : buttons[whim.Range(0, static_cast<int>(buttons.size()))].center;
}

// By chance alone it would seldom get through all the menus that lead to a match, a stage or a draw. The ways into
// the online modes are shut when there is no network or no profile yet, and then it plays on from where it stands.
void Monkey::RunErrand() {
    switch (whim.Range(0, ERRANDS)) {
        case 0: return driver.StartRun();
        case 1: return driver.StartLocalMatch(whim.Range(1, 3));
        case 2: driver.StartChallengeStage(whim.Range(0, STAGES_IN_AREA)); return;
        case 3: driver.StartGachaDraw(Chance(2)); return;
        case 4: driver.StartOnlineBattle(); return;
        default: driver.StartTournamentMatch(); return;
    }
}

// The show waits for a swing at the toss.
void Monkey::PlayGacha() {
    Bot hitter(BotOptions{});
    PlayAlong(hitter, "GACHA", whim.Range(0, LONGEST_SPELL));
}

// Serves from anywhere, and now and then a return.
void Monkey::PlayStage() {
    Bot server({.returns = Chance(2), .isAimRandom = true});
    PlayAlong(server, "CHALLENGE", whim.Range(0, LONGEST_SPELL));
}

void Monkey::PlayAlong(Bot& bot, std::string_view scene, int frames) {
    for (int left = frames; left > 0 && HasTime() && screen_reader::SceneName() == scene; --left) {
        if (left % LONGEST_REST_FRAMES == 0) LookAround();
        bot.Play();
        driver.Step();
    }
}

// To win or to lose, with a pause now and then. Whatever was done to the match before, it must go on.
void Monkey::PlayMatch() {
    Bot near({.returns = Chance(2), .isSteady = true}), far({.side = 1, .returns = Chance(2)});
    auto progress = MatchProgress();
    int stillFrames = 0;
    for (int left = whim.Range(0, LONGEST_MATCH_SPELL); left > 0 && HasTime(); --left) {
        if (left % LONGEST_REST_FRAMES == 0) {
            LookAround();
            if (!IsMatchUncovered()) return;
        }
        if (Chance(20 * SECOND) && IsMatchUncovered()) {
            driver.Back();
            driver.Step(whim.Range(1, SECOND));
            if (PauseManager::Instance()->IsActive()) driver.Back();
        }
        near.Play();
        far.Play();
        driver.Step();

        stillFrames = std::exchange(progress, MatchProgress()) == progress ? stillFrames + 1 : 0;
        if (stillFrames > LONGEST_STANDSTILL) throw DriveError("the match has come to a standstill");
    }
}

void Monkey::PlayTutorial() {
    Bot pupil({.isSteady = true});
    for (int left = whim.Range(0, LONGEST_TUTORIAL_SPELL); left > 0 && HasTime(); --left) {
        if (screen_reader::SceneName() != "TUTORIAL") return;
        const auto talk = screen_reader::FindButton("TutorialManager::ClickTutorial");
        if (talk) {
            driver.TapAt(talk->center);
        } else {
            pupil.Play();
            driver.Step();
        }
    }
}

}  // namespace brisken
