#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"

namespace brisken {

// A sprite that fills its frame with any picture, cropping it rather than stretching it.
class Thumbnail : public Sprite {
public:
    explicit Thumbnail(Vec2 frameSize) : frameSize(frameSize) {}

    void Show(std::string_view name);

private:
    Vec2 frameSize;
};

}  // namespace brisken
