/*
 * Places the top banner on each opening, once the base class has chosen and filled in the title.
 */
#include "promotion/phone/TopBannerView.h"

#include "engine/render/Screen.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"
#include "promotion/AdSpace.h"

namespace brisken {

void TopBannerView::OnOpen() {
    constexpr float NATURAL_WIDTH = 640;
    NetworkAdView::OnOpen();

    const auto [alignment, isSizeAdjusted] = *Platform::Ads().popUp.TopBanner();
    const float scale = isSizeAdjusted ? 1 : NATURAL_WIDTH / LAYOUT_SIZE.x;
    // Gives -1, 0 or 1, provided that the two sides are the enum's neighbours of CENTER.
    const int side = static_cast<int>(alignment) - static_cast<int>(PopUpNetwork::Alignment::CENTER);
    // This is half the room that scaling frees: a tenth of each dimension at scale 0.8. Moving up
    // by slack.y keeps the top edge in place.
    const Vec2 slack = Vec2(LAYOUT_SIZE.x, adspace::BANNER_HEIGHT) * (1 - scale) / 2.f;
    content.SetLocalScale({scale, scale, 1});
    content.SetLocalPosition({side * slack.x, slack.y, 0});
}

}  // namespace brisken
