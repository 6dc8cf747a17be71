#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeHitCheck;
class RigidBody;

// Empty cans that the shuttle hardly moves by itself: every hit that a can's zone registers pushes the can on the way
// it already goes and spins it the way it already turns, both as blows that a heavier can feels less.
class Stage_DropEmptyCans : public Component {
public:
    struct EmptyCan {
        Ref<RigidBody> rigid;
        Ref<ChallengeHitCheck> challengeHitCheck;  // on the can, counting the shuttle's hits
        float velPower = 0;                        // the push's impulse per registered hit
        float fallPower = 0;                       // the spin's impulse per registered hit
        int tmpCount = 0;                          // the zone's count already answered

        void Init();
        void HitCheck();
        void FallAssist();
    };

    std::vector<EmptyCan> emptyCans;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace brisken
