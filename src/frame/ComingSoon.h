#pragma once

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

// The page that stands in for a slot without a template. It leads back to the title.
class ComingSoon : public Component {
public:
    static constexpr const char* TEMPLATE_NAME = "Scene_ComingSoon";

    void ClickReturnButton();
    void LayerEnd(LayerCloseType) { ClickReturnButton(); }

    void OnEnable() override;
};

}  // namespace brisken
