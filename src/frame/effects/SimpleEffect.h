#pragma once

#include "frame/BehaviourBase.h"

namespace brisken {

// Destroys its object after a time.
class SimpleEffect : public BehaviourBase {
public:
    explicit SimpleEffect(float lifeTime = 1) : lifeTime(lifeTime) {}

    float lifeTime;

    void OnStart() override {
        WaitAfterExec(lifeTime, [object = node] { object.Destroy(); });
    }
};

}  // namespace brisken
