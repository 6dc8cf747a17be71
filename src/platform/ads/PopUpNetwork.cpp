/*
 * Opens the text pop-up or a full-screen view for a registered spot once the network answers.
 */
#include "platform/ads/PopUpNetwork.h"

namespace brisken {

void PopUpNetwork::RegisterSpot(Spot spot, std::string publisher) {
    // One id serves all spots, so the last registration decides it.
    publisherId = std::move(publisher);
    registered.insert(spot);
}

void PopUpNetwork::StartTextPopUp() {
    Request([this] { isTextPopUpReady = true; });
}

void PopUpNetwork::Show(Spot spot) {
    if (!registered.contains(spot)) return;
    Request([this, spot] {
        if (spot == Spot::TextPopUp) {
            // Readiness is read on delivery, so a start requested just before this show is still
            // in time.
            isTextPopUpOpen = isTextPopUpReady;
        } else {
            isFullScreenOpen = true;
        }
    });
}

}  // namespace brisken
