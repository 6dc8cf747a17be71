/*
 * Runs one attempt at a stage as a chain of states, each of which names the next through SetState.
 * Init sets up the field and the players, and Resume enters the chain: reset the flags, show the
 * conditions unless this is a retry, play the start production, then play until a clear or failure
 * flag is raised. GameEndWait holds that outcome back and can return to play if it does not last.
 * The static flags are how play reports its outcome, and IsGameRetry carries the retry over to the
 * next instance of the scene.
 */
#include "challenge/Scene_Challenge.h"

#include <fmt/core.h>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeResult.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "match/PauseManager.h"
#include "promotion/AdManager.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

constexpr float DESCRIPTION_TO_START = 0.5f;
constexpr float RETRY_TO_START = 0.5f;
constexpr float PRODUCTION_TO_PLAY = 1;
constexpr int RESULT_NATIVE_PANEL = 2;

Ref<ChallengeStageManager> Field() {
    return ChallengeStageManager::Instance();
}

Ref<ChallengePlayerManager> Players() {
    return ChallengePlayerManager::Instance();
}

}  // namespace

void Scene_Challenge::Init() {
    // Set before the field is initialised, so that IsLive() already holds while the stage is being
    // set up.
    current = this;
    OpenLayer();
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmStop(Bgm::MAX_NUM, true);
    audio->BgmPlay(Bgm::CHALLENGE, true, 0, GameDataParams::BGM_VOLUME, 1, 0);
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
    GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::CHALLENGE, false);
    PauseManager::Instance()->getClearConditions = {this, &Scene_Challenge::GetClearConditions};

    Field()->Init();
    // Without a stage the players are not initialised, and Resume must not enter the states, which
    // use the stage without checking for it.
    hasStage = static_cast<bool>(Field()->GetStage());
    if (!hasStage) {
        StartRoutine(ReturnToSelection());
        return;
    }
    Players()->Init();
}

void Scene_Challenge::Resume() {
    if (!hasStage) return;
    Players()->StartSettings();
    SetState({this, &Scene_Challenge::CreateStageInit}, {this, &Scene_Challenge::CreateStage}, 0);
}

// A damaged save or a stage that is not there yet: nothing to play.
Routine Scene_Challenge::ReturnToSelection() {
    // Init runs while the scene change may still be under way, so the next change waits until this
    // scene is the current one and the fade is over.
    co_await Until([] {
        const Ref<SceneManager> scenes = SceneManager::Instance();
        return scenes->CheckNowScene(SceneType::CHALLENGE) && !scenes->GetFadeFlg();
    });
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE_SELECT);
}

void Scene_Challenge::CreateStageInit() {
    // The flags are static and would otherwise carry the last attempt's outcome into this one.
    // IsGameRetry is left out because CreateStage still has to read it.
    IsGameStart = IsGameEnd = IsStageClear = IsStageFailed = IsStageOnceFailed = false;
    Players()->SetServeStandby(false);
}

void Scene_Challenge::CreateStage() {
    if (IsGameRetry) {
        SetState({this, &Scene_Challenge::StartProductionInit}, {this, &Scene_Challenge::StartProduction},
                 RETRY_TO_START);
    } else {
        SetState({this, &Scene_Challenge::StartDescriptionInit}, {this, &Scene_Challenge::StartDescription}, 0);
    }
    // Used up here, so that a later attempt not begun by the retry button shows its conditions
    // again.
    IsGameRetry = false;
}

void Scene_Challenge::StartDescriptionInit() {
    clearConditionsText->SetText(Field()->GetStage()->clearConditions);
    clearConditionsDialog.SetLocalScale({0, 0, 1});
    clearConditionsDialog.SetActive(true);
    Tween::ScaleTo(clearConditionsDialog,
                   {X = 1.f, Y = 1.f, TIME = clearConditionsDialogFadeTime, EASE_TYPE = Ease::easeOutBack});
}

void Scene_Challenge::StartDescription() {
    // The dialog's active flag is the signal to go on: CloseClearConditionsDialog clears it once
    // the closing tween has had its time.
    if (clearConditionsDialog.IsActiveSelf()) return;
    SetState({this, &Scene_Challenge::StartProductionInit}, {this, &Scene_Challenge::StartProduction},
             DESCRIPTION_TO_START);
}

void Scene_Challenge::StartProductionInit() {
    if (startProdutionPref) startProdution = Instantiate(startProdutionPref, uiAnchor.Position(), {}, uiAnchor);
}

void Scene_Challenge::StartProduction() {
    SetState({this, &Scene_Challenge::CheckGameEndInit}, {this, &Scene_Challenge::CheckGameEnd}, PRODUCTION_TO_PLAY);
}

void Scene_Challenge::CheckGameEndInit() {
    // Releases the stage objects that hold still until play starts, such as those with START_WAIT.
    IsGameStart = true;
    Players()->GameStart();
}

// Shared by play and the wait after it, so the clear and failure flags can still change while an
// outcome is pending.
void Scene_Challenge::StepPlay() {
    Players()->UpdateMethod();
    Field()->UpdateMethod();
}

void Scene_Challenge::CheckGameEnd() {
    // An NG skips GameEndWait: play is over at once and is not stepped again, and END_WAIT_TIME
    // goes to the state that shows the failure.
    if (IsStageOnceFailed) {
        IsGameEnd = true;
        SetState({}, {this, &Scene_Challenge::StageFailed}, END_WAIT_TIME);
        return;
    }
    StepPlay();
    if (IsStageClear || IsStageFailed) SetState({this, &Scene_Challenge::GameEndWait}, 0, false);
}

// A clear or a failure is final only once the shuttle has rested for a second; an NG meanwhile beats a clear, and a
// clear beats running out of serves or time.
void Scene_Challenge::GameEndWait() {
    const bool isWaitingForShuttle = !(Field()->GetStage()->isStopNotWaitClear && IsStageClear);
    // Holding the state's clock at zero makes the second count from when the ball comes to rest. A
    // clear on a stage with isStopNotWaitClear lets the clock run while the ball still moves.
    if (Players()->GetBall()->IsStopCheck() && isWaitingForShuttle) mStateTime = 0;
    StepPlay();

    // The flags are read after StepPlay, so a change made in this same frame counts.
    if (IsStageClear && !IsStageOnceFailed) {
        if (mStateTime < END_WAIT_TIME) return;
        IsGameEnd = true;
        SetState({}, {this, &Scene_Challenge::StageClear}, 0);
    } else if (IsStageFailed) {
        if (mStateTime < END_WAIT_TIME) return;
        IsGameEnd = true;
        SetState({}, {this, &Scene_Challenge::StageFailed}, 0);
    } else {
        // Reached when the outcome was withdrawn, or when an NG came in on top of a clear. In the
        // second case CheckGameEnd finds IsStageOnceFailed on its next run and ends the stage as
        // failed.
        IsGameEnd = false;
        SetState({this, &Scene_Challenge::CheckGameEnd}, 0, false);
    }
}

void Scene_Challenge::StageClear() {
    ShowResult(true);
    ResetState();
}

void Scene_Challenge::StageFailed() {
    ShowResult(false);
    ResetState();
}

void Scene_Challenge::ShowResult(bool _clear) {
    // One result for each attempt: a second call leaves the first one standing.
    if (resultManager) return;
    const Template build = resultManagerPref ? resultManagerPref : Templates::Find(ChallengeResult::TEMPLATE);
    const Node made = build ? Instantiate(build, uiAnchor) : Node();
    resultManager = made ? made.GetInChildren<ChallengeResult>(true) : Ref<ChallengeResult>();
    // Either there was no template or it holds no ChallengeResult. Going back to the selection
    // keeps the player from being stuck on a finished stage.
    if (!resultManager) {
        Log::Info("no challenge result");
        made.Destroy();
        SceneManager::Instance()->NextScene(SceneType::CHALLENGE_SELECT);
        return;
    }
    resultManager->ShowResult(_clear);
    resultManager->SetInvisibleScreenShotObj(invisibleScreenShotObj);
}

void Scene_Challenge::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Challenge::LayerEnd});
}

// The back key pauses, during the conditions as during play, but not while the camera is taking its picture.
void Scene_Challenge::LayerEnd(LayerCloseType /*closeType*/) {
    if (!ScreenShotManager::IsCaptureRunning()) PauseManager::Instance()->OpenPause();
}

bool Scene_Challenge::IsActive() const {
    // The layer is recognised by the callback that OpenLayer registered, so both must name the
    // same object and method. The cast is there because this method is const and the callback
    // takes a non-const object.
    return SceneManager::Instance()->IsTopLayer({const_cast<Scene_Challenge*>(this), &Scene_Challenge::LayerEnd}) &&
           !ScreenShotManager::IsCaptureRunning();
}

std::string Scene_Challenge::GetClearConditions() const {
    const Ref<ChallengeStage> stage = Field()->GetStage();
    return stage ? stage->clearConditions : std::string();
}

void Scene_Challenge::ClickClearConditionsDialog() {
    if (!IsActive()) return;
    PlayButtonSound();
    StartRoutine(CloseClearConditionsDialog());
}

Routine Scene_Challenge::CloseClearConditionsDialog() {
    const float time = clearConditionsDialogFadeTime;
    Tween::ScaleTo(clearConditionsDialog, {X = 0.f, Y = 0.f, TIME = time, EASE_TYPE = Ease::easeInBack});
    // Waits as long as the tween takes, so the dialog is not switched off halfway through
    // shrinking.
    co_await Seconds(time);
    clearConditionsDialog.SetActive(false);
}

void Scene_Challenge::ClickPauseBtn() {
    if (!IsActive()) return;
    PlayButtonSound();
    PauseManager::Instance()->OpenPause();
}

void Scene_Challenge::ClickRetryBtn() {
    if (!IsActive()) return;
    PlayButtonSound();
    // Has to be set before the scene change, since the new instance reads it in CreateStage.
    IsGameRetry = true;
    const Ref<AdManager> ads = AdManager::Instance();
    if (ads->IsShowNativeAd(RESULT_NATIVE_PANEL)) ads->ShowNativeAd(RESULT_NATIVE_PANEL, false, true);
    SceneManager::Instance()->NextScene(SceneType::CHALLENGE);
}

void Scene_Challenge::ClickScreenShotBtn() {
    if (!IsActive()) return;
    PlayButtonSound();
    // The braces are filled in here, while "[time]" is passed on as it stands: area 2, stage 5
    // gives "QELM_Challenge[2,5]_[time]".
    const std::string name = fmt::format("QELM_Challenge[{},{}]_[time]", ChallengeStageManager::SelectedAreaNo(),
                                         ChallengeStageManager::SelectedStageNo());
    ScreenShotManager::Instance()->ScreenShot({this, &Scene_Challenge::ScreenShotBeforeAfter},
                                              {this, &Scene_Challenge::CloseScreenShotDialog}, 0, 0, 0, 0, name,
                                              ScreenShotManager::IMAGE_FORMAT_TYPE::JPEG);
}

// Called with true before the picture and false after it. The pause set beforehand outlasts the
// second call and is lifted in CloseScreenShotDialog, so the game stays still while the picture is
// shown.
void Scene_Challenge::ScreenShotBeforeAfter(bool _before) {
    if (_before) SetPauseFlg(PAUSE_LEVEL::ALL);
    for (const Node& object : invisibleScreenShotObj) object.SetActive(!_before);
    if (!_before) ScreenShotManager::Instance()->ShowScreenShot(true);
}

void Scene_Challenge::CloseScreenShotDialog() {
    SetPauseFlg(PAUSE_LEVEL::NONE);
}

}  // namespace brisken
