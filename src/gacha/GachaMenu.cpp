/*
 * Runs the points panel: it keeps the shown number up to date, opens and closes the panel in timed
 * routines, and leads clicks to a video or to the points dialog. A video goes from ClickPlayMove
 * through the dialog's callback to PlayVideoAd and ends in CompleteVideoAd, which pays on success.
 * PlayVideoAd stops the music, so both video handlers start it again whatever the outcome.
 * TakesInput guards the way into the points dialog.
 */
#include "gacha/GachaMenu.h"

#include <string>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "devtools/DebugManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "gacha/Scene_Gacha.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float POINT_OBJ_START_X = 800;
constexpr float SHOW_DELAY = 0.3f, FRAME_TIME = 0.2f, PLATE_DELAY = 0.1f, PLATE_TIME = 0.2f;
constexpr float HIDE_TAIL = 0.1f;
constexpr float VIDEO_DIALOG_H = 380, POINT_NONE_DIALOG_H = 420, DIALOG_W = 600;

}  // namespace

void GachaMenu::OnStart() {
    WritePoints();
    getPointBt->SetPicture("pointget_2");
}

// The regular rewrite picks up points changed elsewhere, such as those from ClickDebugPoint, which
// does not write the text itself.
void GachaMenu::OnUpdate() {
    intervalTime += Time::Delta();
    if (intervalTime < REFRESH_TIME) return;
    WritePoints();
    intervalTime = 0;
}

void GachaMenu::WritePoints() {
    textHavePoint->SetText(std::to_string(GameSaveData::GetHavePoint()) + "P");
}

void GachaMenu::Show() {
    StartRoutine(ShowRoutine());
}

void GachaMenu::Hide() {
    StartRoutine(HideRoutine());
}

Routine GachaMenu::ShowRoutine() {
    if (active.IsActiveSelf()) co_await NextFrame();
    active.SetActive(true);
    // The frame is flattened and the plate put off to the right before the wait, so the panel does
    // not flash up in its finished state.
    frame.SetLocalScale({frame.LocalScale().x, 0, frame.LocalScale().z});
    pointObj.SetLocalPosition({POINT_OBJ_START_X, pointObj.LocalPosition().y, pointObj.LocalPosition().z});
    // The frame starts to grow at 0.3 seconds and is full at 0.5. The plate sets off at 0.4, while
    // the frame still grows, and arrives at 0.6.
    co_await Seconds(SHOW_DELAY);
    Tween::ScaleTo(frame, {Y = 1.f, TIME = FRAME_TIME, EASE_TYPE = Ease::linear});
    co_await Seconds(PLATE_DELAY);
    Tween::MoveTo(pointObj, {X = 0.f, TIME = PLATE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
}

Routine GachaMenu::HideRoutine() {
    if (!active.IsActiveSelf()) co_await NextFrame();
    active.SetActive(false);
    co_await Seconds(HIDE_TAIL);
}

void GachaMenu::ClickPlayMove() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    // With no video to play, the click makes its sound and nothing else happens.
    if (!AdManager::Instance()->IsCanPlayVideoAds(false)) return;
    DM::Instance()->OpenDialog(
        {DM::DIALOG_TEXT = "動画を見て" + std::to_string(GameDataParams::VIDEO_AD_POINT) + "Pを\n獲得しますか？",
         DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE_H = VIDEO_DIALOG_H, DM::DIALOG_SIZE_W = DIALOG_W,
         DM::CALL_BACK = {{this, &GachaMenu::PlayVideoAd}, {}}});
}

void GachaMenu::PlayVideoAd() {
    AudioManager::Instance()->BgmStop(Bgm::MAX_NUM, true);
    AdManager::Instance()->PlayVideoAds({this, &GachaMenu::CompleteVideoAd}, false);
}

void GachaMenu::CompleteVideoAd(bool success) {
    if (success) {
        // The points are added here, so Play gets false. OpenPointGetDialog passes true and adds
        // nothing itself; doing both would pay twice.
        GameSaveData::AddHavePoint(GameDataParams::VIDEO_AD_POINT, true);
        WritePoints();
        PointGetProduction::Instance()->Play(GameDataParams::VIDEO_AD_POINT, false, {}, 0, true);
    }
    // Outside the condition, because a failed video has stopped the music too.
    RestartMusic();
}

void GachaMenu::OpenPointGetDialog(bool success) {
    if (success) PointGetProduction::Instance()->Play(GameDataParams::VIDEO_AD_POINT, true, {}, 0, true);
    RestartMusic();
}

void GachaMenu::RestartMusic() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // A player who has switched the sound off gets no music back after the video.
    if (audio->IsSound()) audio->BgmPlay(Bgm::GACHA, true, 0, GameDataParams::BGM_VOLUME, 1, 0);
}

void GachaMenu::PlayPointNone() {
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "ポイントが足りません\n無料でポイントを\n獲得しますか？",
                                DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE_H = POINT_NONE_DIALOG_H,
                                DM::DIALOG_SIZE_W = DIALOG_W, DM::CALL_BACK = {{this, &GachaMenu::ClickPoingGet}, {}}});
}

// A fade blocks input in any case. After that the scene's own state decides if there is one;
// otherwise both kinds of dialog must be closed.
bool GachaMenu::TakesInput() const {
    if (SceneManager::Instance()->GetFadeFlg()) return false;
    if (sceneGacha) return sceneGacha->IsActive();
    return !DM::Instance()->IsUp() && !PointGetManager::Instance()->IsOpenDialog();
}

void GachaMenu::ClickPoingGet() {
    // The answer to PlayPointNone's question arrives here as well and has to pass the same check
    // as a click.
    if (!TakesInput()) return;
    PointGetManager::Instance()->OpenDialog();
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
}

void GachaMenu::ClickDebugPoint() {
    if (!DebugManager::Instance()->IsDebug()) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    GameSaveData::AddHavePoint(DEBUG_POINT, true);
}

}  // namespace brisken
