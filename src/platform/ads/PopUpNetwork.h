#pragma once

#include <set>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace brisken {

// The text pop-up, full-screen spots and the top banner.
class PopUpNetwork : public AdNetwork {
public:
    enum class Spot { TextPopUp, FullScreen0, FullScreen1, Interstitial0, Interstitial1 };

    // A spot must have been registered, and the text pop-up started, before it can show.
    void RegisterSpot(Spot spot, std::string publisherId);
    void StartTextPopUp();
    void Show(Spot spot);
    void SetTopBannerVisible(bool visible) { isTopBannerWanted = visible; }

    bool IsTextPopUpOnScreen() const { return isTextPopUpOpen; }
    bool IsFullScreenOnScreen() const { return isFullScreenOpen; }
    bool IsTopBannerOnScreen() const { return isTopBannerWanted && IsWorking(); }
    void CloseTextPopUp() { isTextPopUpOpen = false; }
    void CloseFullScreen() { isFullScreenOpen = false; }

private:
    std::string publisherId;
    std::set<Spot> registered;
    bool isTextPopUpReady = false;
    bool isTextPopUpOpen = false;
    bool isFullScreenOpen = false;
    bool isTopBannerWanted = false;
};

}  // namespace brisken
