#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/ads/DisplayNetwork.h"
#include "platform/ads/PopUpNetwork.h"
#include "platform/ads/VideoNetworkB.h"

namespace brisken {

class AppQuitDialog;
class NativeAdManager;

// The hub through which every screen shows and hides ads. Until it has started, and for the whole run when the device
// was offline at its creation, only the house ads work. It outlives scene loads.
class AdManager : public Component {
public:
    enum class BANNER_POS { BOTTOM, MIDDLE, TOP };
    enum RectanglePos { RECTANGLE_TOP, RECTANGLE_BOTTOM };
    enum NativeSlot { NATIVE_LOADING, NATIVE_TOP, NATIVE_BOTTOM, NATIVE_SLOT_COUNT };

    using CompleteVideoAdCallBack = Delegate<void(bool success)>;
    using OfferWallCallMethod = Delegate<void(int point)>;

    static Ref<AdManager> Instance() { return instance; }

    std::array<Ref<NativeAdManager>, NATIVE_SLOT_COUNT> nativePanels;
    Ref<AppQuitDialog> appQuitDialog;
    PopUpNetwork::Alignment topBannerAlignment = PopUpNetwork::Alignment::CENTER;

    bool IsAdActive() const { return isAdInit && IsCanNetwork; }

    void ShowBanner(BANNER_POS pos, bool show);
    // At a scene change: the top banner and the native panels go, and a native ad is asked for the next screen.
    void SceneReset();
    void ShowBottomBannerView(bool show);
    // Whether the screen is at least as slim as width : height.
    static bool IsVerticallyLongAspectRatio(int width, int height);
    static int getDensitySize(int size);
    // One request in eight shows the interstitial.
    void ShowFullScreen(int no = 0);
    void ShowTextPopUp();
    void ShowPopUpInterstitial(int no);
    void ShowPopUpFullScreen(int no);

    // A rectangle takes the bottom banner's place, wherever it stands.
    void ShowRectangle(int position);
    void HideRectangle(int position, bool showBanner = true);
    bool IsRectangleLoaded(int position) const;
    bool IsRectangleShown(int position) const;

    // A slot shows the network's rectangle if that is loaded, and otherwise a house ad.
    void ShowNativeAd(int no, bool show, bool showBanner = true);
    bool IsShowNativeAd(int no) const;
    // The slots carry no network's native ads, so there is nothing to request or to wait for.
    void RequestNativeAd(int /*no*/) {}
    bool IsLoadNativeAd(int /*no*/) const { return false; }
    // Runs a slot's gauge; the callback follows the touch on its start button.
    void NativeLoadStart(Action callBack);
    void NativeLoadStart2(Action callBack);
    void NativeLoadStart3(Action callBack);

    bool ShowAppQuitDialog();

    // `limitless` ignores the cool-down that follows a finished video.
    bool IsCanPlayVideoAds(bool limitless = false);
    bool IsCanPlayElapsedTime();
    // The callback runs at most once, and not at all when nothing can be played.
    void PlayVideoAds(CompleteVideoAdCallBack callBack, bool limitless = false);
    void SetCompleteVideoAdCallBack(CompleteVideoAdCallBack callBack) { completeVideoAdCallBack = std::move(callBack); }

    void ShowOfferWall();
    // Polls for what was earned on the wall. The method adds the points; the hub plays the popup.
    void GetRewardPoint(OfferWallCallMethod method);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Rectangle {
        bool isLoaded = false;
        bool isShown = false;
    };

    void ShowPopUpBanner(BANNER_POS pos, bool show);
    Routine ShowPopUpBannerLater(BANNER_POS pos);
    void ShowNetworkInterstitial();
    void HandleUnitLoaded(DisplayNetwork::Unit unit);
    void ShowEdgeSlot(NativeSlot slot, RectanglePos position, bool show, bool showBanner);
    void ShowLoadingSlot(bool show, bool showBanner);
    void FillWithHouseAd(NativeSlot slot);

    void HandleVideoEvent(std::string_view event);
    void HandleShowResult(VideoNetworkB::Result result);
    void CompleteVideoAd(bool success);
    Routine FailUnreportedVideo();

    void ConnectOfferWall();
    void HandleConnectSuccess();
    void HandleConnectFailure();
    void HandlePlacementRequestFailure();
    void HandlePlacementContentDismiss();
    void HandleGetCurrencyBalanceResponse(int balance);
    void HandleSpendCurrencyResponse();
    void HandleSpendCurrencyFailure();

    static inline Ref<AdManager> instance;

    bool isAdInit = false;
    bool IsCanNetwork = true;
    bool isPopUpBannerRequested = false;
    std::array<Rectangle, 2> rectangles;

    CompleteVideoAdCallBack completeVideoAdCallBack;
    bool isPlayVideoAds = false;

    OfferWallCallMethod offerWallMethod;
    bool isOfferWallConnected = false;
    int balanceBeingSpent = 0;
};

}  // namespace brisken
