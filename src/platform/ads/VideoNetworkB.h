#pragma once

#include "engine/scene/Delegate.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/VideoPlayer.h"

namespace brisken {

// Rewarded videos from a network that always keeps one ready.
class VideoNetworkB : public AdNetwork {
public:
    enum class Result { Failed, Skipped, Finished };

    explicit VideoNetworkB(VideoPlayer& player) : player(player) {}

    void Initialize();
    bool IsReady() const { return isInitialized && condition != Condition::Unready && !player.IsPlaying(); }
    void Show(Delegate<void(Result)> onResult);

private:
    VideoPlayer& player;
    bool isInitialized = false;
};

}  // namespace brisken
