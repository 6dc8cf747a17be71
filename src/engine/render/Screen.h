#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace brisken {

// The 2D layout in units. Its origin, bottom left, is the world's.
inline constexpr Vec2 LAYOUT_SIZE{750, 1334};
inline constexpr Vec2 LAYOUT_CENTER{375, 667};
inline constexpr Vec2 BACKGROUND_SIZE{1000, 1334};

// The drawing surface in pixels, origin bottom left.
class Screen : public Service<Screen> {
public:
    Screen(int width, int height) : width(width), height(height) {}

    static int Width() { return Get().width; }
    static int Height() { return Get().height; }

private:
    friend class Engine;

    int width, height;
};

}  // namespace brisken
