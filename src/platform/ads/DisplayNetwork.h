#pragma once

#include <array>

#include "engine/scene/Delegate.h"
#include "platform/ads/AdNetwork.h"

namespace brisken {

// The bottom banner, the two medium rectangles and the interstitial.
class DisplayNetwork : public AdNetwork {
public:
    enum class Unit { TopRectangle, BottomRectangle, BottomBanner, Interstitial };

    Event<Unit> onLoaded;

    // Makes the unit afresh. All but the interstitial show once loaded, unless hidden.
    void Load(Unit unit);
    void Destroy(Unit unit) { ViewOf(unit) = {}; }
    bool IsLoaded(Unit unit) const { return views[static_cast<int>(unit)].isLoaded; }

    void Show(Unit unit) { ViewOf(unit).isWanted = true; }
    void Hide(Unit unit) { ViewOf(unit).isWanted = false; }
    bool IsOnScreen(Unit unit) const { return IsLoaded(unit) && views[static_cast<int>(unit)].isWanted; }

    // An interstitial is shown once and must then be loaded again.
    void CloseInterstitial() { Destroy(Unit::Interstitial); }

private:
    struct View {
        bool isLoaded = false;
        bool isWanted = false;
    };

    View& ViewOf(Unit unit) { return views[static_cast<int>(unit)]; }

    std::array<View, 4> views;
};

}  // namespace brisken
