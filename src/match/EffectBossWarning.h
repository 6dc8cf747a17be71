#pragma once

#include "frame/BehaviourBase.h"

namespace brisken {

// The alarm before a boss area. Its animation ends it by calling CallClose.
class EffectBossWarning : public BehaviourBase {
public:
    using CloseMethod = Action;

    void Show(CloseMethod method = {});
    void CallClose();

private:
    CloseMethod closeMethod;
};

}  // namespace brisken
