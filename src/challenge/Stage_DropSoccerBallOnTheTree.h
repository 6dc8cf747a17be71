#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// On the tree that holds the soccer ball, its body set up without gravity: a shuttle that hits the tree lets the ball
// fall, and the tree sways for shakeTime seconds, then stays as it leans.
class Stage_DropSoccerBallOnTheTree : public Component {
public:
    static constexpr float TWO_PI = 6.2831855f;

    Ref<RigidBody> soccerBallRigid;
    float frequencyY = 0;  // sways a second
    float magnitudeY = 0;  // degrees either way
    float shakeTime = 0;   // seconds
    float timer = 0;

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace brisken
