#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeHitCheck;

// On the box's trigger: the stage is cleared once the clear zone has counted, nothing watched moves, and the NG object
// is no longer in the box.
class Stage_TakeLemonOutOfTheBox : public Component {
public:
    Ref<ChallengeHitCheck> clearHitCheck;
    Node ngObject;

    bool IsNGhit() const { return isNGhit; }

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    bool isNGhit = false;  // ngObject is inside the trigger

private:
    bool IsNgObject(const Collider& other) const;
};

}  // namespace brisken
