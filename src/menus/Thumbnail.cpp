/*
 * Scales a picture until it covers the frame, then clips the overhang equally on both sides.
 */
#include "menus/Thumbnail.h"

#include <algorithm>

namespace brisken {

void Thumbnail::Show(std::string_view name) {
    SetPicture(name);
    const Vec2 own = pictures::SizeOf(name);
    // The larger ratio wins: a 400x400 picture in a 200x100 frame scales by 0.5 to 200x200, and
    // clip becomes {0, 0.25, 1, 0.5}.
    size = own * std::max(frameSize.x / own.x, frameSize.y / own.y);
    const Vec2 shown = frameSize / *size;
    clip = {(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y};
}

}  // namespace brisken
