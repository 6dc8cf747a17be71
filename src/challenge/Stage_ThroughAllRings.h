#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class BoxCollider;
class ChallengeHitCheck;

// Closes each ring after its first passage, so that every ring counts once in the stage's contact clear.
class Stage_ThroughAllRings : public Component {
public:
    struct Ring {
        Ref<ChallengeHitCheck> challengeHitCheck;
        bool isThroughed = false;
        std::vector<Ref<BoxCollider>> hitCheckColliders;  // the zone's own, which close

        void DisableCollider();
    };

    std::vector<Ring> rings;

    void OnUpdate() override;
};

}  // namespace brisken
