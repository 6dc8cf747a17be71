/*
 * Plays videos through the shared player once initialised, and queues the result of each show.
 */
#include "platform/ads/VideoNetworkB.h"

namespace brisken {

void VideoNetworkB::Initialize() {
    Request([this] { isInitialized = true; });
}

void VideoNetworkB::Show(Delegate<void(Result)> onResult) {
    const auto report = [this, onResult](Result result) { Later([onResult, result] { onResult(result); }); };
    // A failing network still counts as ready, so the condition is checked as well.
    if (!IsReady() || !IsWorking()) return report(Result::Failed);
    player.Play([report](bool finished) { report(finished ? Result::Finished : Result::Skipped); });
}

}  // namespace brisken
