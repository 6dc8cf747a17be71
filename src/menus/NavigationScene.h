#pragma once

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

// A screen that only leads on to others. No screen changes to the two slots that are made of one.
class NavigationScene : public Component {
public:
    bool IsActive();
    void OpenLayer();
    void LayerEnd(LayerCloseType) { ReturnScene(); }
    void ReturnScene();

    void ClickTitleButton();
    void ClickRacketSelectButton();
    void ClickStartButton();
    void ClickReturnButton();

    void OnEnable() override;
};

}  // namespace brisken
