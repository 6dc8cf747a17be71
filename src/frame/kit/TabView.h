#pragma once

#include "frame/widgets/UiButtonController.h"

namespace brisken::kit {

// Shows one tab of a row. A click only calls the handler, which then selects it.
class TabView : public Component {
public:
    Ref<UiButtonController> button;

    void SetSelected(bool selected);
    bool IsSelected() const { return isSelected; }

private:
    bool isSelected = false;
};

}  // namespace brisken::kit
