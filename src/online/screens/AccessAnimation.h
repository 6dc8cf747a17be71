#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// The busy panel's rally: every few seconds a shuttle flies up from the launch point and comes back, on a rigid body
// that falls by a gravity of its own and touches nothing.
class AccessAnimation : public Component {
public:
    static constexpr float INTERVAL_TIME = 5.0f;  // seconds between two launches

    Vec3 localGravity;
    Ref<RigidBody> ball;
    Node ballBese;  // its local position is the launch point
    float intervalTime = INTERVAL_TIME;
    bool startFlg = false;
    float randX = 0;  // the current rally's sideways value

    // Neither does anything while the rally runs.
    void Init();
    void StartAnimation();
    // The shuttle finishes its flight.
    void EndAnimation();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void Launch();
    void Return();
    void ToLaunchPoint();
};

}  // namespace brisken
