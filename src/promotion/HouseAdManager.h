#pragma once

#include <span>
#include <string>
#include <vector>

#include "frame/SingletonCustom.h"
#include "promotion/AppData.h"

namespace brisken {

class NativeAdManager;
class Sprite;

// Advertises the studio's other titles and its LINE account, without any network.
class HouseAdManager : public SingletonCustom<HouseAdManager> {
public:
    using AppData = brisken::AppData;
    using AdType = AppData::AdType;
    // A row of the catalogue; any number below MAX is one. MAX stands for the recommended title.
    enum class HouseAdType { QUILLET = 12, YARVIK = 19, LINE_ACCOUNT = 22, BRISKEN = 25, MAX = 26 };

    static constexpr int RANDOM_ROW = -1;

    std::vector<AppData> appDataList;
    std::vector<int> nativeAdList{0, 1, 8, 9, 14, 15};
    HouseAdType myType = HouseAdType::BRISKEN;
    int recommendTextNum = 3;
    Ref<NativeAdManager> adObj;  // the recommend panel

    // The server may set these. An icon number below RANDOM_ROW follows the native row.
    int showRecommendAppNo = RANDOM_ROW;
    int showRecommendTextNo = 0;
    int showRecommendNativeNo = RANDOM_ROW;

    // The rows that the server allows as icons and on panels, as in ",0,3,12,". A list that allows no usable row
    // gives way to the released rows.
    const std::string& ShowAppData();
    const std::string& ShowNativeData();
    void SetShowAppData(std::string list);
    void SetShowNativeData(std::string list);

    // An empty list stands for the current one.
    bool CheckShowAppAd(int adNo, std::string_view showData = {});
    bool CheckShowNativeAd(int adNo, std::string_view showData = {});
    bool CheckNativeAd(int adNo) const;
    bool CheckMyAd(int adNo) const { return adNo == static_cast<int>(myType); }

    void RandomSelectNativeHouseAdNo();
    const AppData& GetNativeHouseAdData(int no = -1) const;  // -1 for the row last selected

    // Settles the recommended title, fills the panel and sets the two pictures (200 x 56 and 120 x 120 units).
    void UpdateRecommendApp(Ref<Sprite> text, Ref<Sprite> appBtn);
    void ShowRecommendNative(bool show);
    bool IsShowNative() const;
    bool IsLoaded() const { return showRecommendAppNo != RANDOM_ROW && showRecommendNativeNo != RANDOM_ROW; }

    // MAX gives the recommended title's link.
    std::string GetAppUrl(HouseAdType appType);
    void OpenRecommendAppStore(HouseAdType appType = HouseAdType::MAX);

    // One chance to show the LINE-friend prompt; true when it was taken.
    bool CheckShowLineFriendRegister();
    // To be told every house-ad link that is opened: the LINE account's pays a reward, once.
    void CheckShowLineFriendRegister(std::string_view url);
    void ShowLineFriendRegister();
    void PresentLineFriendRegister();
    bool LineFriendRegister() const;
    void SetLineFriendRegister(bool registered);

private:
    using Picture = std::string AppData::*;

    bool IsRow(int no) const { return no >= 0 && no < std::ssize(appDataList); }
    bool Allows(std::string_view list, int no, Picture picture) const;
    bool CanBeIcon(int no) const;
    std::string ReleasedList() const;
    std::string UsableList(std::string list, Picture picture) const;
    int PickRow(std::span<const int> rows, const std::string& list, Picture picture, bool iconsOnly) const;
    void SettleIconRow();
    Routine PlayRewardPopup();

    int nativeRow = 0;
    std::string showAppData, showNativeData;
};

}  // namespace brisken
