#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class BehaviourBase : public Component {
public:
    // On the game clock. The action is dropped if the object is deactivated first.
    void WaitAfterExec(float wait, Action action);
};

}  // namespace brisken
