#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeHitCheck;
class RigidBody;

// The glue sticks round the figure that must not be hit: every hit that a stick's zone registers spins the stick
// further the way it already turns, so that a glancing shot can topple it. The figure's own NG zone does the rest.
class Stage_DontHitWubbetAndDropGlueSticks : public Component {
public:
    struct GlueStick {
        Ref<RigidBody> rigid;
        Ref<ChallengeHitCheck> challengeHitCheck;  // on the stick, counting the shuttle's hits
        float velPower = 0;                        // kept with the stick's settings; no assist uses it
        float fallPower = 0;                       // radians a second added to its spin per registered hit
        int tmpCount = 0;                          // the zone's count already answered

        static constexpr Vec3 CENTER_OF_MASS{0, 0.1f, 0};  // above the middle, so that it tips readily

        void Init();
        void AssistAngle();
        void AssistVelocity() {}
    };

    std::vector<GlueStick> glueSticks;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace brisken
