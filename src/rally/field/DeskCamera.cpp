/*
 * Works out where the desk camera should stand and how far it should tilt during serves and
 * rallies. The functions keep no state: they take the rig, the shuttle and the desk and return a
 * value for the caller to apply. RallyPitch brings the tilt together, using ShuttleLift to see how
 * far the view must rise from its rest pitch to hold the shuttle.
 */
#include "rally/field/DeskCamera.h"

#include "data/GameSaveData.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "rally/ball/Ball.h"
#include "rally/field/DeskScript.h"
#include "rally/racket/Racket.h"

namespace brisken::desk_camera {
namespace {

constexpr float LOWEST_PITCH = 10;

bool IsFromRight(const Racket& server) {
    return server.GetServePosType() == Racket::ServePosType::RIGHT;
}

// 0 at the net and 1 at either back line.
float DepthShare(Vec3 pos, const DeskScript& desk) {
    return std::abs(pos.z - desk.node.Position().z) / desk.CourtSize()[0]->size.z;
}

}  // namespace

// True until the toss, and for a CPU server after it as well.
bool FollowsServe(const Racket& server) {
    return !server.IsToss() || GameSaveData::IsPlayerCpu(server.RacketNo());
}

float ServeOffset(const Racket& server) {
    return IsFromRight(server) ? 0.6f : -0.1f;
}

float ServeYaw(const Racket& server) {
    return IsFromRight(server) ? CAMERA_SERVE_ROT_CONTROL : -CAMERA_SERVE_ROT_CONTROL;
}

bool IsDeepLob(const Racket& hitter, const Ball& ball, const DeskScript& desk) {
    const Racket::ShotType shot = hitter.GetShotType();
    const bool isLob = shot == Racket::ShotType::HIGH_CLEAR || shot == Racket::ShotType::MISS;
    // Beyond 0.7 of the way from the net to the back line.
    return isLob && DepthShare(ball.ForecastDropPos(), desk) > 0.7f;
}

// Height is pinned to the rest position, and z may only fall back from it, never go past it.
Vec3 KeptInRange(Vec3 localPos, Vec3 restPos, const DeskScript& desk) {
    const float aside = 0.3f * desk.CourtSize()[0]->size.x;
    return {math::Clamp(localPos.x, -aside, aside), restPos.y,
            math::Clamp(localPos.z, restPos.z - CAMERA_RALLY_POS_CONTROL, restPos.z)};
}

// Brings angles into the signed range, so that 350 becomes -10 and blending toward a small pitch
// does not go the long way round.
Vec3 SignedAngles(Node rig) {
    const Vec3 angles = rig.Euler();
    return {math::DeltaAngle(0, angles.x), math::DeltaAngle(0, angles.y), 0};
}

float KeptInPitchRange(float pitch, float restPitch) {
    return math::Clamp(pitch, LOWEST_PITCH, restPitch);
}

// With a rest pitch of 30 the lift ends at 20, which leaves the view at LOWEST_PITCH.
float ShuttleLift(Node rig, float restPitch, const Ball& ball, float headroom) {
    const float elevation = CalcManager::Rot(ball.node.Position() - rig.Position(), CalcManager::AXIS::X);
    return math::Clamp(elevation + headroom, 0, restPitch - LOWEST_PITCH);
}

float RallyPitch(Node rig, float restPitch, const Ball& ball, const DeskScript& desk, PitchRates rates) {
    float pitch = SignedAngles(rig).x;
    if (DepthShare(ball.node.Position(), desk) > 0.8f) return math::Lerp(pitch, restPitch, rates.atBackLine);

    const float rise = ball.Rigid()->velocity.y;
    const float lift = ShuttleLift(rig, restPitch, ball);
    // The exact comparison works because the clamp returns this very bound. At full lift the view
    // keeps rising even while the shuttle falls.
    if (rise > 0 || lift == restPitch - LOWEST_PITCH) pitch = math::Lerp(pitch, restPitch - lift, rates.rising);
    // On the way down, 5 degrees of headroom keep the view a little higher than the shuttle needs.
    if (rise < 0) pitch = math::Lerp(pitch, restPitch - ShuttleLift(rig, restPitch, ball, 5), rates.falling);
    return pitch;
}

}  // namespace brisken::desk_camera
