/*
 * Drives the zombies, the princess and the pen case each frame, and lets contacts change what the
 * frames do. A shuttle's contact sets isRotationing, and OnUpdate then keeps the pen case spinning
 * until StopPenCase ends it. Reaching the end marker enables clearCollider, and the stay events
 * then move clearCheckNum through zombieObj until the stage's clear flag is set.
 */
#include "challenge/Stage_HelpPrincessByDropPenCase.h"

#include <algorithm>
#include <cmath>

#include "challenge/ChallengeKit.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace brisken {
namespace {

constexpr float RAD_TO_DEG = 57.29578f;

// `from` turned toward `to` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const float length = math::Length(from);
    if (length == 0 || math::Length(to) == 0) return from;
    // The angle comes in degrees, while maxRadians and the comparison below are in radians.
    const float angle = math::Angle(from, to) / RAD_TO_DEG;
    if (angle <= maxRadians) return math::Normalized(to) * length;
    Vec3 axis = math::Cross(from, to);
    if (math::Length(axis) < 1e-6f) axis = math::UP;  // straight behind: round by the left or the right alike
    return math::AngleAxis(maxRadians * RAD_TO_DEG, axis) * from;
}

}  // namespace

Vec3 Stage_HelpPrincessByDropPenCase::Zombie::Get_ToTargetVec() const {
    if (!zombieRigid || !princess) return {};
    return math::Normalized(princess.Position() - zombieRigid->node.Position());
}

void Stage_HelpPrincessByDropPenCase::Zombie::MoveToTargetPoint() {
    if (!zombieRigid) return;
    // The whole velocity is replaced each frame, height included, so a knock or a fall does not
    // build up from frame to frame. Without a princess the direction is zero and the zombie stands
    // still.
    zombieRigid->velocity = Get_ToTargetVec() * moveSpeed;
}

void Stage_HelpPrincessByDropPenCase::Zombie::LookToTargetPoint() {
    if (!zombieRigid) return;
    const Vec3 way = Get_ToTargetVec();
    // Leaving out the height keeps a zombie from tipping up or down toward her.
    const Vec3 across{way.x, 0, way.z};
    const Node body = zombieRigid->node;
    // At 60 frames a second the limit is 20 / 60, about 0.33 radians or 19 degrees a frame.
    const Vec3 heading = RotateTowards(body.Forward(), across, turnSpeed * Time::Delta());
    if (math::Length(heading) > 0) body.SetRotation(math::LookRotation(heading));
}

void Stage_HelpPrincessByDropPenCase::Zombie::Rigid_Off() {
    if (!zombieRigid) return;
    zombieRigid->useGravity = false;
    zombieRigid->isKinematic = true;
}

void Stage_HelpPrincessByDropPenCase::Princess::Move() {
    if (!princessRigid || !targetPoint) return;
    if (lerpLate < 1) lerpLate = std::min(lerpLate + Time::Delta() * HASTE, 1.f);
    const Node body = princessRigid->node;
    Vec3 at = body.Position();
    // The share is taken of the distance still left, not of the whole way: after 10 seconds
    // lerpLate is 0.005, so a frame covers half a percent of the rest.
    at.x = math::Lerp(at.x, targetPoint.Position().x, lerpLate);
    body.SetPosition(at);
}

void Stage_HelpPrincessByDropPenCase::OnUpdate() {
    if (Scene_Challenge::IsDuringGame(true)) {
        for (Zombie& zombie : zombiesClass) {
            zombie.MoveToTargetPoint();
            zombie.LookToTargetPoint();
        }
        if (!princessClass.isHit) princessClass.Move();
    }
    // Set anew each frame, so that friction and contacts cannot slow the tip. It stands outside
    // the game check, so a tip under way goes on when play is not running.
    if (isRotationing && pencaseRigid) pencaseRigid->angularVelocity = TIP_SPIN;
}

void Stage_HelpPrincessByDropPenCase::StopPenCase() {
    isRotationing = false;
    if (!pencaseRigid) return;
    pencaseRigid->isKinematic = true;
    pencaseRigid->useGravity = false;
}

bool Stage_HelpPrincessByDropPenCase::IsZombie(Node obj) const {
    return std::ranges::find(zombieObj, obj) != zombieObj.end();
}

void Stage_HelpPrincessByDropPenCase::OnCollisionEnter(const Collision& collision) {
    if (!collision.node) return;
    if (collision.node.Tag() == GameDataParams::TAG_BALL) {
        isRotationing = true;
    } else if (collision.node == princessObj) {
        StopPenCase();
        princessClass.SetIsHit(true);
        for (Zombie& zombie : zombiesClass) zombie.SpeedUp();
    } else if (IsZombie(collision.node)) {
        StopPenCase();
    }
}

void Stage_HelpPrincessByDropPenCase::OnTriggerEnter(Collider& other) {
    if (!rotCheckObj || ChallengeKit::OwnerOf(other) != rotCheckObj) return;
    StopPenCase();
    if (clearCollider) clearCollider->SetEnabled(true);
}

// Once the last zombie is counted there is none at clearCheckNum to compare with, so counting stops there.
void Stage_HelpPrincessByDropPenCase::OnTriggerStay(Collider& other) {
    if (isAllCaught) return;
    const int zombieNum = static_cast<int>(zombieObj.size());
    // Only the zombie whose turn it is moves the count on. If the second one is caught first, the
    // count stays at 0; once the first is counted, the second's next stay event counts it,
    // provided it is still inside.
    const Node staying = ChallengeKit::OwnerOf(other);
    while (clearCheckNum < zombieNum && staying == zombieObj[clearCheckNum]) ++clearCheckNum;
    if (clearCheckNum < zombieNum) return;
    isAllCaught = true;
    for (Zombie& zombie : zombiesClass) zombie.Rigid_Off();
    Scene_Challenge::IsStageClear = true;
}

}  // namespace brisken
