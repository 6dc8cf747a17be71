#include "frame/widgets/UiSlicedController.h"

namespace brisken {

float UiSlicedController::Border(Side side) const {
    return Sliced()->borders.value_or(std::array<float, 4>{})[side];
}

void UiSlicedController::SetBorder(Side side, float width) {
    std::array<float, 4> borders = Sliced()->borders.value_or(std::array<float, 4>{});
    borders[side] = width;
    Sliced()->borders = borders;
}

}  // namespace brisken
