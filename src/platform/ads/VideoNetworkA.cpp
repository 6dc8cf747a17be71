/*
 * Loads and plays rewarded videos one by one, and turns each outcome into a queued text event.
 */
#include "platform/ads/VideoNetworkA.h"

namespace brisken {

void VideoNetworkA::LoadRewarded() {
    Request(
        [this] {
            isLoaded = true;
            onEvent("LOADEDREWARDED");
        },
        [this] { onEvent("LOADREWARDEDFAILED"); });
}

void VideoNetworkA::ShowRewarded() {
    if (!IsReady()) return;
    // The video is used up even if the show then times out, so another must be loaded.
    isLoaded = false;
    if (!IsWorking()) return Report("REWARDTIMEOUT");
    player.Play([this](bool finished) {
        if (finished) Report("REWARDAPPROVEDINFO");
        Report(finished ? "HIDDENREWARDED" : "USERCLOSEDEARLY");
    });
}

// The view is held until delivery, so it must point to text that lives that long, as the literals
// above do.
void VideoNetworkA::Report(std::string_view event) {
    Later([this, event] { onEvent(event); });
}

}  // namespace brisken
