#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// The online scene's switch for failed requests, with its caption, in a developer build. Nothing reads it.
class OnlineDebugAccessFailed : public Component {
public:
    bool DebugFailedFlg = false;
    Ref<Text> text;

    void ClickSwitch();

    void OnUpdate() override;
};

}  // namespace brisken
