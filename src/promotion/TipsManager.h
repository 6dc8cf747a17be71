#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// Shows one playing tip at random, never the same one twice running.
class TipsManager : public Component {
public:
    Ref<Text> textUI;

    void ChangeTips();
    void ClickTips();

private:
    int befNum = -1;
};

}  // namespace brisken
