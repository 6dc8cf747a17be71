/*
 * Rotates an ad view through the titles: each opening steps to the next one and fills whichever
 * parts are set, and a click opens the link of the title then showing.
 */
#include "promotion/phone/NetworkAdView.h"

#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "promotion/phone/AdCreatives.h"

namespace brisken {

void NetworkAdView::ClickAd() {
    Platform::OpenUrl(Platform::GetSettings().adLinkBase + AD_CREATIVES[creative].key);
}

void NetworkAdView::OnOpen() {
    // The step comes before the showing, so a view that starts at 0 opens with title 1, and with
    // three titles 2 wraps round to 0.
    creative = (creative + 1) % static_cast<int>(AD_CREATIVES.size());
    const AdCreative& ad = AD_CREATIVES[creative];
    if (banner) banner->SetPicture(ad.Picture("banner"));
    if (card) card->SetPicture(ad.Picture("card"));
    if (icon) icon->SetPicture(ad.Picture("icon"));
    if (hero) hero->SetPicture(ad.Picture("hero"));
    if (tinted) tinted->color = ad.color;
    if (title) title->SetText(ad.name);
    if (tagline) tagline->SetText(ad.tagline);
}

void NetworkAdView::Refresh() {
    if (lifetime > 0 && SecondsShown() >= lifetime) close();
}

}  // namespace brisken
