#pragma once

#include "frame/widgets/UiSpriteController.h"

namespace brisken {

// Wraps a sprite of which only a part shows. Make one with AddUiSprite<UiClippedController>.
class UiClippedController : public UiSpriteController {
public:
    Ref<Sprite> Clipped() const { return GetSprite(); }

    // In fractions of the picture, from its bottom left.
    float RegionX() const { return Clipped()->clip.x; }
    float RegionY() const { return Clipped()->clip.y; }
    float RegionW() const { return Clipped()->clip.width; }
    float RegionH() const { return Clipped()->clip.height; }
    void SetRegionX(float x) { Clipped()->clip.x = x; }
    void SetRegionY(float y) { Clipped()->clip.y = y; }
    void SetRegionW(float width) { Clipped()->clip.width = width; }
    void SetRegionH(float height) { Clipped()->clip.height = height; }
};

}  // namespace brisken
