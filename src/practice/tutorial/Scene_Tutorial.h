#pragma once

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

// The root of the tutorial's slot, which is built anew for every visit.
class Scene_Tutorial : public Component {
public:
    void OpenLayer();
    // The only ways out are to finish and to skip.
    void LayerEnd(LayerCloseType) {}

    void OnEnable() override;
};

}  // namespace brisken
