#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace brisken {

// The text pop-up, full-screen spots and the top banner.
class PopUpNetwork : public AdNetwork {
public:
    enum class Spot { TextPopUp, FullScreen0, FullScreen1, Interstitial0, Interstitial1 };

    enum class Alignment { LEFT, CENTER, RIGHT };

    struct BannerLayout {
        Alignment alignment = Alignment::CENTER;
        bool isSizeAdjusted = true;  // grown to the screen's width
    };

    // A spot must have been registered, and the text pop-up started, before it can show.
    void RegisterSpot(Spot spot, std::string publisherId);
    void StartTextPopUp();
    void Show(Spot spot);
    void CreateTopBanner(BannerLayout layout) { topBanner = layout; }
    void SetTopBannerVisible(bool visible) { isTopBannerWanted = visible; }
    const std::optional<BannerLayout>& TopBanner() const { return topBanner; }

    bool IsTextPopUpOnScreen() const { return isTextPopUpOpen; }
    bool IsFullScreenOnScreen() const { return isFullScreenOpen; }
    bool IsTopBannerOnScreen() const { return topBanner && isTopBannerWanted && IsWorking(); }
    void CloseTextPopUp() { isTextPopUpOpen = false; }
    void CloseFullScreen() { isFullScreenOpen = false; }

private:
    std::string publisherId;
    std::set<Spot> registered;
    bool isTextPopUpReady = false;
    bool isTextPopUpOpen = false;
    bool isFullScreenOpen = false;
    std::optional<BannerLayout> topBanner;
    bool isTopBannerWanted = false;
};

}  // namespace brisken
