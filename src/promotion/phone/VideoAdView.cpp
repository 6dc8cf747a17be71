/*
 * Derives the whole animation from the player's elapsed time, so the bar, the countdown and the
 * mascot stay in step without any state here.
 */
#include "promotion/phone/VideoAdView.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"

namespace brisken {
namespace {

constexpr float HOPS_A_SECOND = 1.6f;
constexpr float HOP_HEIGHT = 110;
constexpr float SWAY_WIDTH = 150;
constexpr float SWAY_DEGREES = 12;
constexpr float RAY_DEGREES_A_SECOND = 14;

}  // namespace

// Replaces the base class's Refresh, so lifetime has no effect on this view.
void VideoAdView::Refresh() {
    const float time = Platform::Ads().videoPlayer.Elapsed();
    progressBar->fillAmount = time / VideoPlayer::SECONDS;
    // Rounding up keeps the count at 1 until the time has fully run out.
    countdown->SetText(fmt::format("あと{}秒でごほうび", std::ceil(VideoPlayer::SECONDS - time)));

    // One hop spans PI, or 0.625 seconds. The sway runs at half the phase, so the mascot lands at
    // the middle and at either end, and a full swing takes four hops. The tilt is greatest in the
    // middle and zero at the ends.
    const float phase = time * HOPS_A_SECOND * math::PI;
    hero->node.SetLocalPosition({std::sin(phase / 2) * SWAY_WIDTH, std::abs(std::sin(phase)) * HOP_HEIGHT, 0});
    hero->node.SetLocalEuler({0, 0, -std::cos(phase / 2) * SWAY_DEGREES});
    rays.SetLocalEuler({0, 0, time * RAY_DEGREES_A_SECOND});
}

}  // namespace brisken
