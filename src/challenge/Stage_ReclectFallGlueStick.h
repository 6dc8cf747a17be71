#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeHitCheck;
class ChallengeObj;

// Glue sticks that only a shuttle coming off the wall may topple: a stick that falls or drops while the wall's zone
// has counted nothing fails the attempt, and one that falls after it counts as good for good.
class Stage_ReclectFallGlueStick : public Component {
public:
    Ref<ChallengeHitCheck> wall;
    std::vector<Ref<ChallengeObj>> glueStick;
    std::vector<Ref<ChallengeObj>> glueStickClear;  // stick i once it has fallen the right way; as long as glueStick

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace brisken
