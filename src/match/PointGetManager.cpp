/*
 * Runs the dialog for getting points and collects rewards from the ad manager at intervals.
 * Opening and closing are scale tweens, each followed by a delayed call that completes the change.
 * The dialog's node is active from the start of opening to the end of closing, while
 * mDialogShowFlg is true only in between, when it is fully open. OnUpdate uses both to decide
 * whether to collect and what to redraw.
 */
#include "match/PointGetManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiButtonController.h"
#include "match/Motions.h"
#include "match/PointGetProduction.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr float SCALING_TIME = 0.5f;
constexpr float COLLECT_INTERVAL = 1;
constexpr float UNAVAILABLE_ALPHA = 0.6f;

// Where points are collected even while the dialog is closed.
constexpr std::array COLLECTING_SCENES{SceneType::TITLE,       SceneType::MAIN_GAME,  SceneType::AREA_SELECT,
                                       SceneType::CLUB_SELECT, SceneType::MULTI_MENU, SceneType::GACHA};

bool IsCollectingScene() {
    return std::ranges::count(COLLECTING_SCENES, SceneManager::Instance()->GetNowScene()) > 0;
}

}  // namespace

void PointGetManager::OpenDialog() {
    mTouchBlock.SetActive(true);
    mDialogAnchor.SetActive(true);
    RefreshPointText();
    RefreshVideoButton();
    mDialogAnchor.SetLocalScale(SHRUNK_AWAY);
    ScaleFlatTo(mDialogAnchor, 1, SCALING_TIME, Ease::easeOutBack);
    // If the dialog is reopened while it shrinks, the pending EndContract would switch it off
    // again.
    CancelAllCalls();
    CallAfter(SCALING_TIME, {this, &PointGetManager::EndOpen});
}

void PointGetManager::EndOpen() {
    mDialogShowFlg = true;
}

void PointGetManager::DialogContract() {
    ScaleFlatTo(mDialogAnchor, 0, SCALING_TIME, Ease::easeInBack);
    // Cleared at once, so the periodic refresh stops, while the touch panel stays until
    // EndContract and covers the shrinking.
    mDialogShowFlg = false;
    // Closed while still opening, it must not count as open afterwards.
    CancelCall({this, &PointGetManager::EndOpen});
    CallAfter(SCALING_TIME, {this, &PointGetManager::EndContract});
    PlayButtonSound();
}

void PointGetManager::EndContract() {
    mDialogAnchor.SetActive(false);
    mTouchBlock.SetActive(false);
}

// Also true during the opening and closing motions, unlike mDialogShowFlg.
bool PointGetManager::IsOpenDialog() const {
    return mDialogAnchor.IsActiveSelf();
}

void PointGetManager::ClickRewardButton() {
    AdManager::Instance()->ShowOfferWall();
    PlayButtonSound();
}

void PointGetManager::ClickMovieAdButton() {
    // The same test dims the button, so a press on the dimmed one does nothing and makes no sound.
    if (!AdManager::Instance()->IsCanPlayVideoAds(false)) return;
    // CompleteVideoAd starts the music again, whether or not the video succeeded, provided that
    // sound is on.
    AudioManager::Instance()->BgmStop();
    AdManager::Instance()->PlayVideoAds({this, &PointGetManager::CompleteVideoAd}, false);
    PlayButtonSound();
}

void PointGetManager::CompleteVideoAd(bool success) {
    if (success) {
        GameSaveData::AddHavePoint(VIDEO_POINT);
        RefreshPointText();
        PointGetProduction::Instance()->Play(VIDEO_POINT);
    }
    const auto audio = AudioManager::Instance();
    if (audio->IsSound()) audio->PlayMusic(Bgm::MENU);
}

// The points are saved even with the dialog closed; only the text depends on it being open.
void PointGetManager::UpdatePoint(int value) {
    GameSaveData::AddHavePoint(value);
    if (mDialogShowFlg) RefreshPointText();
}

void PointGetManager::OnUpdate() {
    // The countdown starts at 0, so the first update already collects, and later ones do so about
    // once a second.
    mPointCheckInterval -= Time::Delta();
    if (mPointCheckInterval > 0) return;
    mPointCheckInterval = COLLECT_INTERVAL;

    // A fully open dialog collects in any scene, a closed one only in the listed scenes. Nothing
    // is collected during the opening and closing motions.
    if (mDialogShowFlg || (!IsOpenDialog() && IsCollectingScene())) {
        AdManager::Instance()->GetRewardPoint({this, &PointGetManager::UpdatePoint});
    }
    if (mDialogShowFlg) {
        RefreshPointText();
        RefreshVideoButton();
    }
}

void PointGetManager::RefreshPointText() {
    mHavePointText->SetText(fmt::format("{}P", GameSaveData::GetHavePoint()));
}

void PointGetManager::RefreshVideoButton() {
    // Repeated while the dialog is open, since a video can become available or run out in the
    // meantime.
    videoAdButton->SetColorA(AdManager::Instance()->IsCanPlayVideoAds(false) ? 1 : UNAVAILABLE_ALPHA);
}

}  // namespace brisken
