/*
 * Ends a challenge stage. ShowResult starts the mark's tweens and spin and slides the navigator
 * in, then either stores the clear and pays a finished area's reward, or offers a retry. From then
 * on OnUpdate unwinds the spin and matches the bottom ad to what is on screen. The buttons all ask
 * TakesInput first, which refuses them under another layer, during a capture and until the
 * reward's dialog is answered.
 */
#include "challenge/ChallengeResult.h"

#include <fmt/core.h>

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/widgets/UiSpriteController.h"
#include "match/CharacterManager.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"
#include "promotion/PostShare.h"
#include "promotion/ReviewDialog.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

constexpr float REWARD_DIALOG_HEIGHT = 0.6f;  // of the screen
constexpr float MARK_START_SCALE = 2;
constexpr float SCREENSHOT_BUTTON_TIME = 1;

Ref<ChallengeStageData> Catalogue() {
    return ChallengeStageData::Instance();
}

}  // namespace

void ChallengeResult::OnEnable() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    // A screenshot switches this node off and on again, so the layer may already be registered;
    // adding it twice would leave a second entry to close.
    if (!scenes->IsTopLayer({this, &ChallengeResult::LayerEnd}))
        scenes->AddNowLayerCloseCallBack({this, &ChallengeResult::LayerEnd});
}

void ChallengeResult::OnDisable() {
    // This also runs when a screenshot hides the node, which is why ScreenShotBeforeAfter shows
    // her again.
    CharacterManager::Instance()->SetVisible(false);
}

void ChallengeResult::SetInvisibleScreenShotObj(const std::vector<Node>& objs) {
    invisibleScreenShotObj = objs;
}

void ChallengeResult::ShowResult(bool _clear) {
    isShown = true;
    isClear = _clear;
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmStop();
    audio->BgmPlay(Bgm::CHALLENGE, true, 0, GameDataParams::BGM_VOLUME * 0.5f);
    const float wait = DIRECTION_WAIT;
    // The outcome's time replaces the field's default here, before StoreClear and UpdateMarkSpin
    // read it.
    const float appear = RESULT_MARK_APPEAR_TIME = _clear ? CLEAR_APPEAR_TIME : FAILURE_APPEAR_TIME;

    const Node mark = resultMark->node;
    mark.SetLocalScale({MARK_START_SCALE, MARK_START_SCALE, 1});
    Tween::ScaleTo(mark, {X = 1, Y = 1, TIME = appear, DELAY = wait, EASE_TYPE = Ease::linear});
    resultMark->SetColorA(0);
    Tween::ColorTo(mark, {COLOR = colors::WHITE, TIME = appear, DELAY = wait, EASE_TYPE = Ease::linear});

    const Ref<CharacterManager> navigator = CharacterManager::Instance();
    const Vec3 stand = characterAnchor.Position();
    const Vec3 start = stand + Vec3(CHARACTER_OFFSET_X, 0, 0);
    const float scale = characterAnchor.LocalScale().x;
    if (_clear) {
        // With the default wait this comes at 0.75 * 0.8 + 0.25 = 0.85 seconds, just before the
        // mark has fully landed at 1.0.
        WaitAfterExec(appear * 0.8f + wait, [this] { PlayClearEffect(); });
        audio->SePlay(Se::CHALLENGE_CLEAR);
        StoreClear(Catalogue()->GetSelectAreaNo(), Catalogue()->GetSelectStageNo());
        navigator->Show(CharacterManager::GIRL, start, CharacterManager::FaceType::SP_1, scale, true);
        WaitAfterExec(REVIEW_DELAY, [] { ReviewDialog::Show(); });
    } else {
        retryBtn.SetActive(true);
        resultMark->SetTextureName(strings::Replace(resultMark->TextureName(), "0", "1"));
        resultMarkEffect[1]->Play();
        audio->SePlay(Se::CHALLENGE_FAILED);
        navigator->Show(CharacterManager::GIRL, start, CharacterManager::FaceType::SP_3, scale, true);
        navigator->isPlayEffect = false;
        navigator->HideEffect();
    }
    navigator->MoveTo(stand, CHARACTER_MOVE_TIME, 0, Ease::easeOutQuad, true, 0, 1, CHARACTER_MOVE_TIME);

    // The button grows in one more wait after the mark has landed: for a clear the mark lands at
    // 1.0 seconds and the button starts at 0.75 + 2 * 0.25 = 1.25.
    Tween::ScaleTo(screenShotBtn, {X = 1, Y = 1, TIME = SCREENSHOT_BUTTON_TIME, DELAY = appear + 2 * wait,
                                   EASE_TYPE = Ease::easeOutBack});
    // The same wait as the tweens' delay, so the spin and the shrinking begin together and last
    // equally long.
    spinWait = wait;
    resultMarkRotTime = 0;
    spinBase = _clear ? CLEAR_SPIN : FAILURE_SPIN;
    isSpinning = true;
    AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_BOTTOM, true, true);
}

// The paid mark is written before the points, and both reach the disk in the points' save: a kill leaves either
// both or neither, so no area is paid twice and no payment is lost.
void ChallengeResult::StoreClear(int area, int stage) {
    // Stored first, so that the area check on the next line already counts this stage.
    GameSaveData::SetChallengeClearData(area, stage, true, true);
    if (GameSaveData::IsChallengeGotAreaClearReward(area) || !GameSaveData::CheckChallengeClear(area)) return;
    // A delayed call, since every button waits for the dialog, even across a screenshot.
    CallAfter(RESULT_MARK_APPEAR_TIME + REWARD_DIALOG_DELAY, {this, &ChallengeResult::OpenAreaClearRewardDialog});
    // Raised now and not when the dialog opens: the buttons must already be shut for the 0.75 +
    // 0.5 = 1.25 seconds until then, or the player could leave before it.
    isGotAreaClearReward = true;
    GameSaveData::SetChallengeGotAreaClearReward(area, true);
    GameSaveData::AddHavePoint(AREA_CLEAR_REWARD_POINT, true);
}

void ChallengeResult::PlayClearEffect() {
    resultMarkEffect[0]->Play();
}

void ChallengeResult::OpenAreaClearRewardDialog() {
    DM::Instance()->OpenDialog(
        {DM::DIALOG_TEXT = fmt::format("エリアクリア報酬として\n{}Pを獲得しました", AREA_CLEAR_REWARD_POINT),
         DM::CALL_BACK = DM::List({{this, &ChallengeResult::GotAreaClearReward}}), DM::POS_H = REWARD_DIALOG_HEIGHT});
}

void ChallengeResult::GotAreaClearReward() {
    // The dialog's answer is what frees the buttons again.
    isGotAreaClearReward = false;
}

void ChallengeResult::OnUpdate() {
    UpdateMarkSpin();
    UpdateNativeAd();
}

void ChallengeResult::UpdateMarkSpin() {
    if (!isSpinning) return;
    if (spinWait > 0) {
        // The frame that uses up the wait still returns, so the spin begins on the one after it.
        spinWait -= Time::Delta();
        return;
    }
    const Node mark = resultMark->node;
    const Vec3 euler = mark.LocalEuler();
    if (resultMarkRotTime < RESULT_MARK_APPEAR_TIME) {
        // The angle comes from the elapsed time and not from adding up steps, so uneven frames
        // cannot make it drift. Halfway through a clear, at 0.375 of 0.75 seconds, it is -1800 *
        // 0.5 = -900 degrees.
        mark.SetLocalEuler({euler.x, euler.y, spinBase * (1 - resultMarkRotTime / RESULT_MARK_APPEAR_TIME)});
        resultMarkRotTime += Time::Delta();
    } else {
        // The last step above seldom falls exactly on the end, so the mark is set upright here.
        mark.SetLocalEuler({euler.x, euler.y, 0});
        isSpinning = false;
    }
}

void ChallengeResult::UpdateNativeAd() {
    const Ref<AdManager> ads = AdManager::Instance();
    const bool isShowingAd = ads->IsShowNativeAd(AdManager::NATIVE_BOTTOM);
    if (!IsActive()) {
        // Under another layer the ad is left as it is, except that the review dialog takes it
        // down.
        if (isShowingAd && ReviewDialog::IsOpen()) ads->ShowNativeAd(AdManager::NATIVE_BOTTOM, false);
        return;
    }
    if (HouseAdManager::Instance()->IsShowNative()) {
        if (isShowingAd) ads->ShowNativeAd(AdManager::NATIVE_BOTTOM, false);
    } else if (!isShowingAd && !SceneManager::Instance()->GetFadeFlg()) {
        // GoTo hides the ad as the scene starts to fade; without the fade check the next frame
        // would bring it back.
        ads->ShowNativeAd(AdManager::NATIVE_BOTTOM, true);
    }
    // The failure's effect is started again whenever it runs out, but only while this layer is
    // active, because of the return above.
    if (isShown && !isClear && !resultMarkEffect[1]->IsPlaying()) resultMarkEffect[1]->Play();
}

bool ChallengeResult::IsActive() {
    // LayerEnd doubles as this layer's identity: the same callback that OnEnable registers is
    // looked for on top.
    return SceneManager::Instance()->IsTopLayer({this, &ChallengeResult::LayerEnd}) &&
           !ScreenShotManager::IsCaptureRunning();
}

bool ChallengeResult::TakesInput() {
    return TakesPress(IsActive()) && !isGotAreaClearReward;
}

void ChallengeResult::LayerEnd(LayerCloseType) {
    // Closing the layer counts as pressing the button back to the selection, with the same checks.
    ClickChallengeBtn();
}

void ChallengeResult::GoTo(SceneType scene) {
    SceneManager::Instance()->NextScene(scene, LoadingManager::FADE_TYPE::OUT);
    AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_BOTTOM, false);
    PlayButtonSound();
}

void ChallengeResult::ClickChallengeBtn() {
    if (TakesInput()) GoTo(SceneType::CHALLENGE_SELECT);
}

// Neither the outcome nor a bought area counts: only four clears lead on into the next area.
void ChallengeResult::ClickNextBtn() {
    if (!TakesInput()) return;
    const int area = Catalogue()->GetSelectAreaNo(), stage = Catalogue()->GetSelectStageNo();
    // Stages count from 0, so the last one is STAGE_ONESET_NUM - 1 and any before it simply leads
    // to the next.
    if (stage < ChallengeData::STAGE_ONESET_NUM - 1) {
        GameSaveData::SetSelectChallengeStageNo(stage + 1);
        GoTo(SceneType::CHALLENGE);
    } else if (GameSaveData::CheckChallengeUnlockNeedClear(area) && area < Catalogue()->GetAreaNum() - 1) {
        GameSaveData::SetSelectChallengeAreaNo(area + 1);
        // The stored stage is still the last one of the old area, so it has to go back to the
        // first.
        GameSaveData::SetSelectChallengeStageNo(0);
        GoTo(SceneType::CHALLENGE);
    } else {
        GoTo(SceneType::CHALLENGE_SELECT);
    }
}

void ChallengeResult::ClickRetryBtn() {
    if (!TakesInput()) return;
    // Set only once the press is accepted, so a refused one leaves no retry behind.
    Scene_Challenge::IsGameRetry = true;
    GoTo(SceneType::CHALLENGE);
}

void ChallengeResult::ClickTitleBtn() {
    if (TakesInput()) GoTo(SceneType::TITLE);
}

void ChallengeResult::ClickTwitterBtn() {
    if (!TakesInput()) return;
    PostShare::ToTwitter();
    PlayButtonSound();
}

void ChallengeResult::ClickLineBtn() {
    if (!TakesInput()) return;
    PostShare::ToLINE();
    PlayButtonSound();
}

void ChallengeResult::ClickScreenShotBtn() {
    if (!TakesInput()) return;
    // Both numbers count from 0: the first area's third stage gives [0,2].
    const std::string name =
        fmt::format("QELM_Challenge[{},{}]_[time]", Catalogue()->GetSelectAreaNo(), Catalogue()->GetSelectStageNo());
    ScreenShotManager::Instance()->ScreenShot({this, &ChallengeResult::ScreenShotBeforeAfter}, {}, 0, 0,
                                              Screen::Width(), Screen::Height(), name);
    PlayButtonSound();
}

// Called with true before the capture and false after it. The ad is not brought back here:
// UpdateNativeAd does that once this layer is active again.
void ChallengeResult::ScreenShotBeforeAfter(bool _before) {
    for (Node obj : invisibleScreenShotObj) obj.SetActive(!_before);
    if (_before) {
        AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_BOTTOM, false);
        node.SetActive(false);
        return;
    }
    node.SetActive(true);
    // Switching the node off ran OnDisable, which hid her, and OnEnable does not undo that.
    CharacterManager::Instance()->SetVisible(true);
    ScreenShotManager::Instance()->ShowScreenShot(true);
}

}  // namespace brisken
