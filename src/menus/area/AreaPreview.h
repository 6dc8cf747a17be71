#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// Slides in an area's illustration, name and caption. No screen has one, so its pictures are not drawn yet.
class AreaPreview : public Component {
public:
    Ref<Sprite> areaTable, areaName, areaNameFrame, areaText;

    void ShowAreaPreview(int num, float waitTime);
};

}  // namespace brisken
