/*
 * Holds the ad networks together with the video player that two of them share, and steps them from
 * one place.
 */
#pragma once

#include "platform/ads/DisplayNetwork.h"
#include "platform/ads/OfferWallNetwork.h"
#include "platform/ads/PopUpNetwork.h"
#include "platform/ads/VideoNetworkA.h"
#include "platform/ads/VideoNetworkB.h"

namespace brisken {

struct AdNetworks {
    DisplayNetwork display;
    PopUpNetwork popUp;
    // Declared before the two networks below, which keep a reference to it.
    VideoPlayer videoPlayer;
    VideoNetworkA videoA{videoPlayer};
    VideoNetworkB videoB{videoPlayer};
    OfferWallNetwork offerWall;

    void Step() {
        for (AdNetwork* network : std::array<AdNetwork*, 5>{&display, &popUp, &videoA, &videoB, &offerWall}) {
            network->DeliverAnswers();
        }
        // Stepped after the deliveries, so what a network reports at a video's end is delivered on
        // the next step.
        videoPlayer.Step();
    }
};

}  // namespace brisken
