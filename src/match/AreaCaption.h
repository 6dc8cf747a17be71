#pragma once

#include "engine/scene/Handle.h"

namespace brisken {

class Text;

// The word for "area" and a number, side by side and centred together on their parent. Both labels pivot on the left.
struct AreaCaption {
    Ref<Text> areaText, areaNumText;
    float areaTextWidth = 109.91f;
    float areaTextSpaceWidth = 8.2709f;

    void Show(int areaNum) const;
};

}  // namespace brisken
