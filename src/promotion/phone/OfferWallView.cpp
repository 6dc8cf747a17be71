/*
 * Keeps no state of its own: a click reports the offer to the network, and Refresh reads back
 * whether each row shows its button or its done mark.
 */
#include "promotion/phone/OfferWallView.h"

#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"

namespace brisken {

void OfferWallView::ClickOffer(int offer) {
    Platform::Ads().offerWall.CompleteOffer(offer);
}

void OfferWallView::Refresh() {
    for (int offer = 0; offer < std::ssize(rows); ++offer) {
        const bool isDone = Platform::Ads().offerWall.IsOfferDone(offer);
        rows[offer].button.SetActive(!isDone);
        rows[offer].doneMark.SetActive(isDone);
    }
}

}  // namespace brisken
