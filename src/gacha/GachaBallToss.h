#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class GachaBall;
class RigidBody;

// Throws the shuttle from its own place towards the target every few seconds until the show stops it. It stands
// beside the shuttle, not on it, so that hiding the shuttle does not end the loop.
class GachaBallToss : public Component {
public:
    static constexpr float FIRST_WAIT = 1.5f;      // before the first trail goes out
    static constexpr float TRAIL_OFF_WAIT = 0.7f;  // from the trail going out to the toss
    static constexpr float NEXT_WAIT = 3.3f;       // from a toss to the next trail going out
    static constexpr float LAUNCH_PER_UNIT = 6;    // launch speed per unit of distance to the target

    Ref<GachaBall> ball;
    Ref<RigidBody> rigid;
    Node Target;

    Vec3 TargetPos() const { return Target.Position(); }
    Ref<RigidBody> Rigid() const { return rigid; }
    bool IsTossing() const { return IsRunning(loopCoroutine); }

    void OnEnable() override;
    void TossStart();
    void TossEnd();

private:
    Routine TossLoop();
    void Toss();

    RoutineId loopCoroutine{};
};

}  // namespace brisken
