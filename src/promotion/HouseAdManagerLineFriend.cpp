/*
 * Prompts the player to add the LINE account and pays for doing so once. The prompt is the
 * recommend panel filled with the account's catalogue row. When a click on a house ad reports its
 * link, a match with the account's link stores the registered flag, adds the points and queues the
 * popup.
 */
#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "match/PointGetProduction.h"
#include "promotion/HouseAdManager.h"
#include "promotion/NativeAdManager.h"
#include "promotion/ReviewDialog.h"

namespace brisken {
namespace {

constexpr char PREF_LINE_FRIEND_REGISTER[] = "PREF_LINE_FRIEND_REGISTER";
constexpr int REWARD_POINTS = 1000;
constexpr float RAISED_POPUP_Y = 260;

}  // namespace

bool HouseAdManager::CheckShowLineFriendRegister() {
    // The flag is tested first, so a registered player does not use up a count here.
    if (LineFriendRegister() || !ReviewDialog::CountOpportunity()) return false;
    ShowLineFriendRegister();
    return true;
}

void HouseAdManager::ShowLineFriendRegister() {
    showRecommendNativeNo = static_cast<int>(HouseAdType::LINE_ACCOUNT);
    adObj->Fill(appDataList[showRecommendNativeNo]);
    ShowRecommendNative(true);
}

void HouseAdManager::CheckShowLineFriendRegister(std::string_view url) {
    if (url == GetAppUrl(HouseAdType::LINE_ACCOUNT)) PresentLineFriendRegister();
}

void HouseAdManager::PresentLineFriendRegister() {
    if (LineFriendRegister()) return;
    // Stored before the points are added, so opening the link again pays nothing.
    SetLineFriendRegister(true);
    GameSaveData::AddHavePoint(REWARD_POINTS);
    StartRoutine(PlayRewardPopup());
}

Routine HouseAdManager::PlayRewardPopup() {
    // Read before the wait, because afterwards the panel is hidden and this would give 0.
    const float popupY = IsShowNative() ? RAISED_POPUP_Y : 0;
    co_await Until([this] { return !IsShowNative(); });
    PointGetProduction::Instance()->Play(REWARD_POINTS, false, {}, popupY, true);
}

bool HouseAdManager::LineFriendRegister() const {
    return Prefs::GetFlag(PREF_LINE_FRIEND_REGISTER);
}

void HouseAdManager::SetLineFriendRegister(bool registered) {
    Prefs::SetInt(PREF_LINE_FRIEND_REGISTER, registered);
}

}  // namespace brisken
