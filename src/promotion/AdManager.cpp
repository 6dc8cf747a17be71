/*
 * Routes requests for ads to the networks and falls back on house ads in the native panels.
 * OnCreate settles which instance lives; OnStart adds the listeners, starts the loads and at last
 * sets isAdInit, which opens the IsAdActive gate that the banner, interstitial and pop-up calls
 * check. HandleUnitLoaded marks a rectangle as loaded, ShowRectangle and HideRectangle turn its
 * isShown flag, and the native slots choose between rectangle and panel by these marks. The bottom
 * banner gives way when a rectangle comes up.
 */
#include "promotion/AdManager.h"

#include "data/PrefsAccess.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"
#include "promotion/AppQuitDialog.h"
#include "promotion/HouseAdManager.h"
#include "promotion/NativeAdManager.h"

namespace brisken {

void AdManager::SceneReset() {
    ShowBanner(BANNER_POS::TOP, false);
    RequestNativeAd(0);
    for (int panel = 0; panel < NATIVE_SLOT_COUNT; ++panel) ShowNativeAd(panel, false, true);
}
namespace {

using Unit = DisplayNetwork::Unit;
using Spot = PopUpNetwork::Spot;

constexpr char DEFINE_SKIP_AD[] = "DEFINE_SKIP_AD";
constexpr int SKIPPED_INTERSTITIALS = 7;
constexpr float FIRST_BANNER_DELAY = 1;
constexpr float DISPLAY_DENSITY = 1;  // pixels to a density-independent unit, on a desktop
constexpr Unit ALL_UNITS[] = {Unit::BottomBanner, Unit::Interstitial, Unit::TopRectangle, Unit::BottomRectangle};

DisplayNetwork& Display() {
    return Platform::Ads().display;
}

bool IsRectangle(int position) {
    return position == AdManager::RECTANGLE_TOP || position == AdManager::RECTANGLE_BOTTOM;
}

Unit RectangleUnit(int position) {
    return position == AdManager::RECTANGLE_TOP ? Unit::TopRectangle : Unit::BottomRectangle;
}

}  // namespace

void AdManager::OnCreate() {
    IsCanNetwork = Platform::IsReachable();
    // A second hub removes its own node and leaves the first one in charge. OnStart compares with
    // instance too, so a duplicate that still gets started registers nothing.
    if (instance) return node.Destroy();
    instance = this;
    node.KeepAcrossLoads();
}

void AdManager::OnStart() {
    if (!IsCanNetwork || instance != Ref(this)) return;
    AdNetworks& ads = Platform::Ads();

    for (Spot spot : {Spot::FullScreen0, Spot::TextPopUp})
        ads.popUp.RegisterSpot(spot, Platform::GetSettings().adPublisherId);
    ads.popUp.StartTextPopUp();

    ConnectOfferWall();

    ads.videoA.onEvent.Add({this, &AdManager::HandleVideoEvent});
    ads.videoA.LoadRewarded();

    ads.display.onLoaded.Add({this, &AdManager::HandleUnitLoaded});
    for (Unit unit : ALL_UNITS) ads.display.Load(unit);
    // The banner waits for ShowBanner; the rectangles are hidden later, in HandleUnitLoaded.
    ads.display.Hide(Unit::BottomBanner);

    ads.videoB.Initialize();
    isAdInit = true;
}

// The networks' events skip a destroyed listener, so only the views are left to release.
void AdManager::OnDestroy() {
    // A duplicate hub, or one created offline, has no isAdInit and must not destroy units that it
    // did not load.
    if (!isAdInit || !Platform::Exists()) return;
    for (Unit unit : ALL_UNITS) Display().Destroy(unit);
}

void AdManager::ShowBanner(BANNER_POS pos, bool show) {
    if (!IsAdActive()) return;
    if (pos == BANNER_POS::BOTTOM) return ShowBottomBannerView(show);
    ShowPopUpBanner(pos, show);
}

void AdManager::ShowBottomBannerView(bool show) {
    show ? Display().Show(Unit::BottomBanner) : Display().Hide(Unit::BottomBanner);
}

void AdManager::ShowPopUpBanner(BANNER_POS pos, bool show) {
    // The first request to show only sets the flag and comes back through ShowPopUpBannerLater a
    // second later. From then on this branch creates the banner once, at the first show, and
    // afterwards just switches its visibility. A hide that comes before any request does nothing.
    if (isPopUpBannerRequested) {
        if (pos != BANNER_POS::TOP) return;
        PopUpNetwork& popUp = Platform::Ads().popUp;
        if (show && !popUp.TopBanner()) popUp.CreateTopBanner({topBannerAlignment, IsVerticallyLongAspectRatio(5, 8)});
        popUp.SetTopBannerVisible(show);
    } else if (show) {
        isPopUpBannerRequested = true;
        StartRoutine(ShowPopUpBannerLater(pos));
    }
}

Routine AdManager::ShowPopUpBannerLater(BANNER_POS pos) {
    co_await Seconds(FIRST_BANNER_DELAY);
    ShowPopUpBanner(pos, true);
}

bool AdManager::IsVerticallyLongAspectRatio(int width, int height) {
    // Cross-multiplied to stay in whole numbers. For 5 : 8, a screen of 1080 x 1920 gives 8640 <=
    // 9600 and counts as slim, while 1200 x 1600 gives 9600 <= 8000 and does not.
    return getDensitySize(Screen::Width()) * height <= getDensitySize(Screen::Height()) * width;
}

int AdManager::getDensitySize(int size) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a screen size is not negative, and + 0.5 rounds those the same
    return static_cast<int>(size / DISPLAY_DENSITY + 0.5f);
}

void AdManager::ShowFullScreen(int /*no*/) {
    if (IsAdActive()) ShowNetworkInterstitial();
}

void AdManager::ShowNetworkInterstitial() {
    const bool isLoaded = Display().IsLoaded(Unit::Interstitial);
    // Asked for on skipped calls too, so the interstitial has the length of the count to load.
    if (!isLoaded) Display().Load(Unit::Interstitial);

    const int skipped = Prefs::GetIntInRange(DEFINE_SKIP_AD, 0, SKIPPED_INTERSTITIALS);
    if (skipped < SKIPPED_INTERSTITIALS) {
        Prefs::SetInt(DEFINE_SKIP_AD, skipped + 1);
    } else if (isLoaded) {
        // Seven calls have raised the count from 0 to 7 by now. It goes back to 0 only with a
        // showing; if nothing was loaded it stays at 7, and the next call tries again.
        Display().Show(Unit::Interstitial);
        Prefs::SetInt(DEFINE_SKIP_AD, 0);
    }
}

void AdManager::ShowTextPopUp() {
    if (IsAdActive()) Platform::Ads().popUp.Show(Spot::TextPopUp);
}

void AdManager::ShowPopUpInterstitial(int no) {
    if (IsAdActive()) Platform::Ads().popUp.Show(no == 1 ? Spot::Interstitial1 : Spot::Interstitial0);
}

void AdManager::ShowPopUpFullScreen(int no) {
    if (IsAdActive()) Platform::Ads().popUp.Show(no == 1 ? Spot::FullScreen1 : Spot::FullScreen0);
}

// A rectangle comes up by itself when it has loaded, and must wait until a screen asks for it.
void AdManager::HandleUnitLoaded(Unit unit) {
    for (int position : {RECTANGLE_TOP, RECTANGLE_BOTTOM}) {
        // The exchange lets only the first load hide the unit; a later one must not take away a
        // rectangle that is on display.
        if (unit == RectangleUnit(position) && !std::exchange(rectangles[position].isLoaded, true))
            Display().Hide(unit);
    }
}

bool AdManager::IsRectangleLoaded(int position) const {
    return IsRectangle(position) && rectangles[position].isLoaded;
}

bool AdManager::IsRectangleShown(int position) const {
    return IsRectangle(position) && rectangles[position].isShown;
}

void AdManager::ShowRectangle(int position) {
    if (!IsRectangleLoaded(position) || IsRectangleShown(position)) return;
    rectangles[position].isShown = true;
    Display().Show(RectangleUnit(position));
    ShowBanner(BANNER_POS::BOTTOM, false);
}

void AdManager::HideRectangle(int position, bool showBanner) {
    // Without a shown rectangle the call ends here, so that it does not bring up a bottom banner
    // that nothing had displaced.
    if (!IsRectangleShown(position)) return;
    rectangles[position].isShown = false;
    Display().Hide(RectangleUnit(position));
    if (showBanner) ShowBanner(BANNER_POS::BOTTOM, true);
}

void AdManager::ShowNativeAd(int no, bool show, bool showBanner) {
    if (no == NATIVE_LOADING) ShowLoadingSlot(show, showBanner);
    if (no == NATIVE_TOP) ShowEdgeSlot(NATIVE_TOP, RECTANGLE_TOP, show, showBanner);
    if (no == NATIVE_BOTTOM) ShowEdgeSlot(NATIVE_BOTTOM, RECTANGLE_BOTTOM, show, showBanner);
}

void AdManager::ShowEdgeSlot(NativeSlot slot, RectanglePos position, bool show, bool showBanner) {
    // A panel that is already up keeps the slot even if the rectangle has loaded since. Its hide
    // must reach the panel and not the rectangle.
    if (!IsShowNativeAd(slot) && IsRectangleLoaded(position))
        return show ? ShowRectangle(position) : HideRectangle(position, showBanner);
    if (show) FillWithHouseAd(slot);
    nativePanels[slot]->Show(show);
}

void AdManager::ShowLoadingSlot(bool show, bool showBanner) {
    nativePanels[NATIVE_LOADING]->Show(show);
    // The loading panel is shown in any case and borrows the top rectangle for its ad. While the
    // top panel is up, or before the rectangle has loaded, a house ad fills it instead.
    if (IsShowNativeAd(NATIVE_TOP) || !IsRectangleLoaded(RECTANGLE_TOP)) {
        if (show) FillWithHouseAd(NATIVE_LOADING);
    } else if (show) {
        ShowRectangle(RECTANGLE_TOP);
        nativePanels[NATIVE_LOADING]->SetNativeObjActive(false);
    } else {
        HideRectangle(RECTANGLE_TOP, showBanner);
    }
}

void AdManager::FillWithHouseAd(NativeSlot slot) {
    HouseAdManager::Instance()->RandomSelectNativeHouseAdNo();
    // A copy, because the bottom slot rewrites it: a name A with the text x, line break, y becomes
    // 【A】xy with an empty name, and the catalogue row must stay as it is.
    AppData app = HouseAdManager::Instance()->GetNativeHouseAdData();
    // The bottom panel has one scrolling line for both texts.
    if (slot == NATIVE_BOTTOM)
        app.appDesc = "【" + std::exchange(app.appName, {}) + "】" + strings::Replace(app.appDesc, "\n", "");
    nativePanels[slot]->Fill(app);
}

bool AdManager::IsShowNativeAd(int no) const {
    return no >= 0 && no < NATIVE_SLOT_COUNT && nativePanels[no]->IsShow();
}

void AdManager::NativeLoadStart(Action callBack) {
    nativePanels[NATIVE_LOADING]->LoadStart(std::move(callBack));
}

void AdManager::NativeLoadStart2(Action callBack) {
    nativePanels[NATIVE_TOP]->LoadStart(std::move(callBack));
}

void AdManager::NativeLoadStart3(Action callBack) {
    nativePanels[NATIVE_BOTTOM]->LoadStart(std::move(callBack));
}

bool AdManager::ShowAppQuitDialog() {
    HouseAdManager::Instance()->RandomSelectNativeHouseAdNo();
    const AppData& app = HouseAdManager::Instance()->GetNativeHouseAdData();
    // Handed over before Show, which takes the picture and the link at that moment.
    appQuitDialog->SetHouseAdData(app.nativeAdTex, app.GetUrl());
    appQuitDialog->Show(true);
    return true;
}

}  // namespace brisken
