#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "menus/HavePointDisplay.h"
#include "promotion/AdManager.h"
#include "promotion/PostShare.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {
namespace {

constexpr float COUNTER_REFRESH_SECONDS = 1;

bool IsPreviewOpen() {
    return ScreenShotManager::Exists() && ScreenShotManager::Instance()->IsDialogFlg();
}

}  // namespace

// The share and camera buttons work as soon as they show; the title and retry buttons wait for the reveal's end.
// None works once a change of scene has begun: a camera pressed in the frame in which the title button started it
// would open its preview over the next screen, where nothing can close it.
bool GachaResult::TakesSharePress() const {
    return sceneGacha->IsCanClick() && !SceneManager::Instance()->GetFadeFlg() && !sceneGacha->isScreenShotBusy &&
           !IsPreviewOpen();
}

bool GachaResult::TakesResultPress() const {
    return TakesSharePress() && !waitFlg;
}

void GachaResult::ClickTitle() {
    if (!TakesResultPress()) return;
    PlayButtonSound();
    SceneManager::Instance()->NextScene(SceneType::TITLE);
}

void GachaResult::ClickRetry() {
    if (!TakesResultPress()) return;
    PlayButtonSound();
    Retry(false);
}

void GachaResult::ClickRetry5Gacha() {
    if (!TakesResultPress()) return;
    PlayButtonSound();
    Retry(true);
}

void GachaResult::Retry(bool five) {
    const int price = five ? Scene_Gacha::PLAY_POINT_FIVE : Scene_Gacha::PLAY_POINT;
    if (GameSaveData::GetHavePoint() < price) {
        PlayPointNone();
        return;
    }
    // The price and the prize are one save, taken at the press.
    if (!sceneGacha->PayAndDraw(five)) return;
    havePointDisPlay->UpdateDisplay();
    five ? sceneGacha->ToRetryFive() : sceneGacha->ToRetry();
}

std::string GachaResult::ShareText() const {
    return fmt::format("新ラケット「{}」をゲット！", GameDataParams::GetRacketData(sceneGacha->GetRacketDataNum).name);
}

void GachaResult::ClickLine() {
    if (!TakesSharePress()) return;
    PostShare::ToLINE(ShareText());
    PlayButtonSound();
}

// Without a picture.
void GachaResult::ClickTwitter() {
    if (!TakesSharePress()) return;
    PostShare::ToTwitter(ShareText(), "");
    PlayButtonSound();
}

void GachaResult::ClickCamera() {
    if (!TakesSharePress()) return;
    sceneGacha->ScreenShot();
    PlayButtonSound();
}

void GachaResult::ClickPlayMove() {
    if (!sceneGacha->IsCanClick()) return;
    PlayButtonSound();
    if (!AdManager::Instance()->IsCanPlayVideoAds(false)) return;
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = fmt::format("動画を見て{}Pを\n獲得しますか？", VIDEO_POINT),
                                DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE_H = 380.f, DM::DIALOG_SIZE_W = 600.f,
                                DM::CALL_BACK = {{this, &GachaResult::PlayVideoAd}, {}}});
}

void GachaResult::PlayPointNone() {
    if (!sceneGacha->IsCanClick()) return;
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "ポイントが足りません\n無料でポイントを\n獲得しますか？",
                                DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE_H = 420.f, DM::DIALOG_SIZE_W = 600.f,
                                DM::CALL_BACK = {{this, &GachaResult::ClickPointGet}, {}}});
}

void GachaResult::PlayVideoAd() {
    AudioManager::Instance()->BgmStop(Bgm::MAX_NUM, true);
    AdManager::Instance()->PlayVideoAds({this, &GachaResult::CompleteVideoAd}, false);
}

// When the video does not start at all, nothing calls back and the music stays off.
void GachaResult::CompleteVideoAd(bool _success) {
    if (_success) {
        GameSaveData::AddHavePoint(VIDEO_POINT, true);
        havePointDisPlay->UpdateDisplay();
        PointGetProduction::Instance()->Play(VIDEO_POINT, false, {}, 0, true);
    }
    const auto audio = AudioManager::Instance();
    if (audio->IsSound()) audio->BgmPlay(Bgm::GACHA, true, 0, GameDataParams::BGM_VOLUME, 1, 0);
}

void GachaResult::ClickPointGet() {
    if (!sceneGacha->IsCanClick() || SceneManager::Instance()->GetFadeFlg() || !sceneGacha->IsActive()) return;
    PointGetManager::Instance()->OpenDialog();
    PlayButtonSound();
}

void GachaResult::OnUpdate() {
    intervalTime += Time::Delta();
    if (intervalTime >= COUNTER_REFRESH_SECONDS) {
        if (havePointDisPlay) havePointDisPlay->UpdateDisplay();
        intervalTime = 0;
    }
    DetailDrag();
}

}  // namespace brisken
