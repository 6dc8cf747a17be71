/*
 * Draws a random target and launch angle for a serve and solves the velocity that carries the
 * shuttle there. SettingShotData has to run before SeekServeVec, which reads the angle from
 * serveRot; OnCreate draws a target but no angle.
 */
#include "challenge/ServeMachine.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"

namespace brisken {

void ServeMachine::OnCreate() {
    DrawServeNo();
}

// A machine without targets aims at itself.
void ServeMachine::DrawServeNo() {
    serveNo = Random::Range(0, static_cast<int>(servePos.size()));
}

void ServeMachine::SettingShotData() {
    DrawServeNo();
    serveRot = Random::Range(launchAngle.min, launchAngle.max);
}

Vec3 ServeMachine::SelectTargetPos() const {
    const Vec3 offset = serveNo >= 0 && serveNo < std::ssize(servePos) ? servePos[serveNo] : Vec3();
    return node.Position() + offset;
}

Vec3 ServeMachine::SeekServeVec(Vec3 _targetPos, Ref<RigidBody> _ball) {
    serveVec = CalcManager::CalcInitialVelocity(_ball->node.Position(), _targetPos, serveRot, _ball->drag, _ball->mass,
                                                Physics::Gravity().y);
    // The field keeps the uncorrected solution: a solved component of 10 is returned as 10.25.
    return serveVec * SERVE_SPEED_CORR;
}

}  // namespace brisken
