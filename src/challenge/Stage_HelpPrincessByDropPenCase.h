#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brisken {

class Collider;
class RigidBody;

// The princess's rescue, on the pen case: zombies walk at a princess who edges along the desk. The shuttle tips the
// pen case over; where it comes down at its end marker, its catching trigger opens, and once every zombie has been
// caught there, in list order, the stage is cleared. Coming down on the princess stops her and hastens the zombies.
class Stage_HelpPrincessByDropPenCase : public Component {
public:
    class Zombie {
    public:
        static constexpr float SPEED_UP = 3;

        Ref<RigidBody> zombieRigid;
        Node princess;
        float turnSpeed = 20;  // radians a second
        float moveSpeed = 0;   // units a second

        // Toward the princess, of length 1.
        Vec3 Get_ToTargetVec() const;
        void MoveToTargetPoint();
        // Turns toward her, across the desk, by at most turnSpeed in the frame.
        void LookToTargetPoint();
        void SpeedUp() { moveSpeed *= SPEED_UP; }
        void Rigid_Off();
    };

    class Princess {
    public:
        static constexpr float HASTE = 0.0005f;  // the share of her way, added each second to what a frame covers

        Ref<RigidBody> princessRigid;
        Node targetPoint;
        float lerpLate = 0;
        bool isHit = false;

        // Along x only, ever faster.
        void Move();
        void SetIsHit(bool value) { isHit = value; }
    };

    static constexpr Vec3 TIP_SPIN{3, 0, 0};  // radians a second

    Ref<RigidBody> pencaseRigid;
    Node rotCheckObj;             // where the tip of the pen case ends
    Ref<Collider> clearCollider;  // the catching trigger, off until the tip ends there
    Node princessObj;
    Princess princessClass;
    std::vector<Node> zombieObj;       // in catching order
    std::vector<Zombie> zombiesClass;  // beside zombieObj
    bool isRotationing = false;
    int clearCheckNum = 0;

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    // Comes to rest where it is, tip or no tip.
    void StopPenCase();
    bool IsZombie(Node obj) const;

    bool isAllCaught = false;
};

}  // namespace brisken
