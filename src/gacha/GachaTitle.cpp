/*
 * Runs the start panel: the logo's entrance, a periodic refresh of the held points, and the
 * buttons. Both draw buttons meet in Start, which checks the points, lets the scene take the price
 * and settle the prize, and only then begins the show. Too few points lead to a dialog that offers
 * free ones, and a watched video adds points directly. The Click handlers do nothing while the
 * scene is in the middle of a draw.
 */
#include "gacha/GachaTitle.h"

#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "gacha/Scene_Gacha.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "menus/HavePointDisplay.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float LOGO_DELAY = 0.3f, LOGO_DROP_TIME = 0.8f, LOGO_BOB_TIME = 1.3f;
constexpr float NO_POINTS_DIALOG_HEIGHT = 420, VIDEO_DIALOG_HEIGHT = 380, DIALOG_WIDTH = 600;

}  // namespace

void GachaTitle::OnStart() {
    getPointBt->SetPicture("pointget_2");
}

void GachaTitle::OnUpdate() {
    intervalTime += Time::Delta();
    if (intervalTime < REFRESH_INTERVAL) return;
    havePointDisplay->UpdateDisplay();
    // The surplus is dropped rather than carried over, so two refreshes are at least
    // REFRESH_INTERVAL apart.
    intervalTime = 0;
}

void GachaTitle::Show() {
    StartRoutine(ShowRoutine());
}

Routine GachaTitle::ShowRoutine() {
    if (active.IsActiveSelf()) co_await NextFrame();
    active.SetActive(true);
    havePointDisplay->UpdateDisplay();
    Vec3 place = title.LocalPosition();
    place.y = LOGO_START_Y;
    title.SetLocalPosition(place);
    // The bobbing from an earlier showing never ends by itself and would pull against the new
    // drop.
    Tween::Stop(title, Tween::Kind::Move);
    co_await Seconds(LOGO_DELAY);
    Tween::MoveTo(title, {Y = 0.f, TIME = LOGO_DROP_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
    // The bob starts where the drop ends, 0.3 + 0.8 = 1.1 seconds after the delay began, and then
    // swings between 0 and LOGO_BOB_Y.
    co_await Seconds(LOGO_DROP_TIME);
    Tween::MoveTo(title, {Y = LOGO_BOB_Y, TIME = LOGO_BOB_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeInOutQuad,
                          LOOP_TYPE = LoopType::pingPong});
}

void GachaTitle::Hide() {
    active.SetActive(false);
}

void GachaTitle::ClickStart() {
    Start(false);
}

void GachaTitle::ClickStart5Gacha() {
    Start(true);
}

// The price and the prize are one save, taken at the press.
void GachaTitle::Start(bool five) {
    if (!sceneGacha->IsCanClick()) return;
    PlayButtonSound();
    const int price = five ? Scene_Gacha::PLAY_POINT_FIVE : Scene_Gacha::PLAY_POINT;
    // Holding exactly the price is enough: 500 points buy a single draw, 499 open the dialog.
    if (GameSaveData::GetHavePoint() < price) return PlayPointNone();
    // This can still refuse, as with an empty pool; then no points are gone and no show may start.
    if (!sceneGacha->PayAndDraw(five)) return;
    havePointDisplay->UpdateDisplay();
    // This has to follow PayAndDraw, since the scene turns away a show that has not been paid for.
    five ? sceneGacha->ToGameFive() : sceneGacha->ToGame();
}

void GachaTitle::PlayPointNone() {
    if (!sceneGacha->IsCanClick()) return;
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "ポイントが足りません\n無料でポイントを\n獲得しますか？",
                                DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE_H = NO_POINTS_DIALOG_HEIGHT,
                                DM::DIALOG_SIZE_W = DIALOG_WIDTH,
                                DM::CALL_BACK = {{this, &GachaTitle::ClickPointGet}, {}}});
}

void GachaTitle::ClickPointGet() {
    // This also runs as the dialog's answer, some time after the press, so the state is checked
    // afresh: a running draw, a screen fade or another layer on top each refuse it.
    if (!sceneGacha->IsCanClick() || SceneManager::Instance()->GetFadeFlg() || !sceneGacha->IsActive()) return;
    PointGetManager::Instance()->OpenDialog();
    PlayButtonSound();
}

void GachaTitle::ClickPlayMove() {
    if (!sceneGacha->IsCanClick()) return;
    PlayButtonSound();
    // The press is heard even when no video can be played; the dialog just does not open.
    if (!AdManager::Instance()->IsCanPlayVideoAds(false)) return;
    DM::Instance()->OpenDialog(
        {DM::DIALOG_TEXT = fmt::format("動画を見て{}Pを\n獲得しますか？", GameDataParams::VIDEO_AD_POINT),
         DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE_H = VIDEO_DIALOG_HEIGHT, DM::DIALOG_SIZE_W = DIALOG_WIDTH,
         DM::CALL_BACK = {{this, &GachaTitle::PlayVideoAd}, {}}});
}

void GachaTitle::PlayVideoAd() {
    // The music stays off during the video; CompleteVideoAd starts it again.
    AudioManager::Instance()->BgmStop(Bgm::MAX_NUM, true);
    AdManager::Instance()->PlayVideoAds({this, &GachaTitle::CompleteVideoAd}, false);
}

// It may come after the panel has been hidden; the points count all the same.
void GachaTitle::CompleteVideoAd(bool _success) {
    if (_success) {
        GameSaveData::AddHavePoint(GameDataParams::VIDEO_AD_POINT, true);
        havePointDisplay->UpdateDisplay();
        PointGetProduction::Instance()->Play(GameDataParams::VIDEO_AD_POINT, false, {}, 0, true);
    }
    // This is outside the success branch because PlayVideoAd stopped the music whatever the
    // outcome.
    const auto audio = AudioManager::Instance();
    if (audio->IsSound()) audio->BgmPlay(Bgm::GACHA, true, 0, GameDataParams::BGM_VOLUME);
}

void GachaTitle::ClickReturn() {
    if (!sceneGacha->IsCanClick()) return;
    PlayButtonSound();
    SceneManager::Instance()->NextScene(SceneType::TITLE, LoadingManager::FADE_TYPE::OUT, false, 0);
}

}  // namespace brisken
