/*
 * Changes one border by copying all four widths, replacing one and storing the whole set back.
 */
#include "frame/widgets/UiSlicedController.h"

namespace brisken {

float UiSlicedController::Border(Side side) const {
    return Sliced()->Borders()[side];
}

void UiSlicedController::SetBorder(Side side, float width) {
    std::array<float, 4> borders = Sliced()->Borders();
    borders[side] = width;
    Sliced()->borders = borders;
}

}  // namespace brisken
