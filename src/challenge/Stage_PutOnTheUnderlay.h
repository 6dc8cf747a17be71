#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// On the underlay: a shuttle that meets it while it lies level stops dead, and the stage is cleared once the shuttle
// lies on it and every watched object rests.
class Stage_PutOnTheUnderlay : public Component {
public:
    float angle = 10;  // degrees of tilt about x and about z that still count as level
    Ref<RigidBody> underLayRigid;

    bool IsLevel() const;
    bool IsHiting() const { return isHiting; }

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

protected:
    bool isHiting = false;

private:
    void StopShuttle() const;
};

}  // namespace brisken
