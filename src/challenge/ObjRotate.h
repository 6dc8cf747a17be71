#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// Spins its object at a constant rate: ROT_IS_SPEED x 30 degrees a second about each axis that is not frozen,
// clockwise (negative) by default.
class ObjRotate : public Component {
public:
    static constexpr float DEGREES_PER_SPEED = 30;  // a second
    static constexpr float LOOSE_SPEED = 1;         // a child moving faster has been knocked loose

    bool START_WAIT = true;
    bool END_STOP = true;
    bool ROT_IS_CLOCKWISE = true;
    bool IS_LOCAL = true;
    bool FREEZE_ROT_IS_X = false, FREEZE_ROT_IS_Y = false, FREEZE_ROT_IS_Z = false;
    int ROT_IS_SPEED = 1;
    bool IS_FALL_STOP = false;  // holds still while tilted past FALL_CHECK_ROT
    Vec3 FALL_CHECK_ROT{45, 0, 45};
    bool IS_HIT_BALL = false;  // children in childRigidObjList that are knocked loose leave the spin
    std::vector<Ref<RigidBody>> childRigidObjList;

    void CheckChildRigidObj();
    void ClearChildRigidObjList() { childRigidObjList.clear(); }
    Vec3 AddRotVec() const { return addRotVec; }

    void OnStart() override;
    void OnUpdate() override;

protected:
    Vec3 addRotVec;
};

}  // namespace brisken
