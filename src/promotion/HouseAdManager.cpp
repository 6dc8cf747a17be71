/*
 * Decides which rows of the house-ad catalogue may appear, and picks among them at random for the
 * native panels and the recommend display. A list names the allowed rows; one that allows nothing
 * usable gives way to the released rows, both when it is set and when a row is picked. The rows
 * chosen for the recommend display are remembered in the showRecommend fields, so that picture,
 * icon and link stay together over several calls.
 */
#include "promotion/HouseAdManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "promotion/NativeAdManager.h"

namespace brisken {
namespace {

constexpr char RECOMMEND_TEXT_NAME_BASE[] = "text_recommend_";
constexpr int ROW_COUNT = static_cast<int>(HouseAdManager::HouseAdType::MAX);

}  // namespace

const std::string& HouseAdManager::ShowAppData() {
    if (showAppData.empty()) showAppData = ReleasedList();
    return showAppData;
}

const std::string& HouseAdManager::ShowNativeData() {
    if (showNativeData.empty()) showNativeData = ReleasedList();
    return showNativeData;
}

void HouseAdManager::SetShowAppData(std::string list) {
    showAppData = UsableList(std::move(list), &AppData::iconTex);
}

void HouseAdManager::SetShowNativeData(std::string list) {
    showNativeData = UsableList(std::move(list), &AppData::nativeAdTex);
}

std::string HouseAdManager::UsableList(std::string list, Picture picture) const {
    for (int no = 0; no < ROW_COUNT; ++no) {
        if (Allows(list, no, picture)) return list;
    }
    return ReleasedList();
}

// Row 0 is in it whether released or not, so that it is never empty.
std::string HouseAdManager::ReleasedList() const {
    // Each number has a comma on both sides, as in ,0,3,12, so that a search in Allows for ,1,
    // does not hit the 12.
    std::string list = ",";
    for (int no = 0; no < ROW_COUNT; ++no) {
        if (!CheckMyAd(no) && (no == 0 || appDataList[no].isReleased)) list += fmt::format("{},", no);
    }
    return list;
}

bool HouseAdManager::Allows(std::string_view list, int no, Picture picture) const {
    // IsRow comes first because a later test indexes the catalogue with no.
    return IsRow(no) && !CheckMyAd(no) && !(appDataList[no].*picture).empty() &&
           list.find(fmt::format(",{},", no)) != list.npos;
}

bool HouseAdManager::CheckShowAppAd(int adNo, std::string_view showData) {
    return Allows(showData.empty() ? ShowAppData() : showData, adNo, &AppData::iconTex);
}

bool HouseAdManager::CheckShowNativeAd(int adNo, std::string_view showData) {
    return Allows(showData.empty() ? ShowNativeData() : showData, adNo, &AppData::nativeAdTex);
}

bool HouseAdManager::CheckNativeAd(int adNo) const {
    return std::ranges::count(nativeAdList, adNo) > 0;
}

bool HouseAdManager::CanBeIcon(int no) const {
    return IsRow(no) && appDataList[no].adType == AdType::APP_ICON && !appDataList[no].iconTex.empty();
}

// The server's list may allow none of these rows; the released ones are drawn from then.
int HouseAdManager::PickRow(std::span<const int> rows, const std::string& list, Picture picture, bool iconsOnly) const {
    for (const std::string& allowed : {list, ReleasedList()}) {
        std::vector<int> qualified;
        for (int no : rows) {
            if (Allows(allowed, no, picture) && (!iconsOnly || CanBeIcon(no))) qualified.push_back(no);
        }
        if (!qualified.empty()) return Random::Pick(qualified);
    }
    // Row 0 is the last resort when neither list has a row that qualifies.
    return 0;
}

void HouseAdManager::RandomSelectNativeHouseAdNo() {
    nativeRow = PickRow(nativeAdList, ShowNativeData(), &AppData::nativeAdTex, false);
}

const AppData& HouseAdManager::GetNativeHouseAdData(int no) const {
    // A number outside the catalogue means the row last drawn by RandomSelectNativeHouseAdNo, so
    // callers draw first.
    return appDataList[IsRow(no) ? no : nativeRow];
}

void HouseAdManager::UpdateRecommendApp(Ref<Sprite> text, Ref<Sprite> appBtn) {
    // Read before SettleIconRow replaces the value. If the icon is to copy the native row, that
    // row must be fit to be an icon as well, so the pick is limited to such rows.
    const bool iconFollowsNative = showRecommendAppNo < RANDOM_ROW;
    if (!CheckNativeAd(showRecommendNativeNo))
        showRecommendNativeNo = PickRow(nativeAdList, ShowNativeData(), &AppData::nativeAdTex, iconFollowsNative);
    adObj->Fill(appDataList[showRecommendNativeNo]);

    if (showRecommendTextNo < 0) showRecommendTextNo = Random::Range(0, recommendTextNum);
    // With five texts, 2 gives text_recommend_2, while a preset 9 falls back to text_recommend_0.
    text->SetPicture(fmt::format("{}{}", RECOMMEND_TEXT_NAME_BASE,
                                 showRecommendTextNo < recommendTextNum ? showRecommendTextNo : 0));

    SettleIconRow();
    appBtn->SetPicture(appDataList[showRecommendAppNo].iconTex);
}

void HouseAdManager::SettleIconRow() {
    // Copies the native row, so UpdateRecommendApp settles that one first. A row that cannot be an
    // icon is then replaced by a pick from the whole catalogue.
    if (showRecommendAppNo < RANDOM_ROW) showRecommendAppNo = showRecommendNativeNo;
    if (CanBeIcon(showRecommendAppNo)) return;
    std::array<int, ROW_COUNT> rows;
    std::iota(rows.begin(), rows.end(), 0);
    showRecommendAppNo = PickRow(rows, ShowAppData(), &AppData::iconTex, true);
}

void HouseAdManager::ShowRecommendNative(bool show) {
    adObj->Show(show);
}

bool HouseAdManager::IsShowNative() const {
    return adObj->IsShow();
}

std::string HouseAdManager::GetAppUrl(HouseAdType appType) {
    // MAX stands for the recommended app. Its row is settled first, so that the link belongs to
    // the same row as the icon.
    if (appType == HouseAdType::MAX) {
        SettleIconRow();
        appType = static_cast<HouseAdType>(showRecommendAppNo);
    }
    return GetNativeHouseAdData(static_cast<int>(appType)).GetUrl();
}

void HouseAdManager::OpenRecommendAppStore(HouseAdType appType) {
    Platform::OpenUrl(GetAppUrl(appType));
}

}  // namespace brisken
