#pragma once

#include <string_view>

#include "engine/scene/Delegate.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/VideoPlayer.h"

namespace brisken {

// Rewarded videos that are loaded one by one, with events reported as texts.
class VideoNetworkA : public AdNetwork {
public:
    explicit VideoNetworkA(VideoPlayer& player) : player(player) {}

    Event<std::string_view> onEvent;

    void LoadRewarded();
    bool IsReady() const { return isLoaded && condition != Condition::Unready && !player.IsPlaying(); }
    void ShowRewarded();

private:
    void Report(std::string_view event);

    VideoPlayer& player;
    bool isLoaded = false;
};

}  // namespace brisken
