#pragma once

#include "promotion/phone/NetworkAdView.h"

namespace brisken {

// The pop-up network's banner. Unless it is grown to the layout's width, it keeps to one side or to the middle.
class TopBannerView : public NetworkAdView {
protected:
    void OnOpen() override;
};

}  // namespace brisken
