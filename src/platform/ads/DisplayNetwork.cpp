/*
 * Loads an ad unit by resetting its state at once and marking it loaded when the network answers.
 */
#include "platform/ads/DisplayNetwork.h"

namespace brisken {

void DisplayNetwork::Load(Unit unit) {
    ViewOf(unit) = {.isWanted = unit != Unit::Interstitial};
    Request([this, unit] {
        ViewOf(unit).isLoaded = true;
        onLoaded(unit);
    });
}

}  // namespace brisken
