#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// Slides in a course's illustration, name and caption. No screen shows one.
class AreaPreview : public Component {
public:
    static constexpr char TEMPLATE[] = "AreaPreview";

    Ref<Sprite> areaTable, areaName, areaNameFrame, areaText;  // each rests at its parent's origin

    // `num` is the course, from 0.
    void ShowAreaPreview(int num, float waitTime);
};

}  // namespace brisken
