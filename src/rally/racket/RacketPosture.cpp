/*
 * Poses the racket to suit the state of the rally. CalcPosture picks one pose method, which writes
 * target angles and heights into postureData, and then either eases the nodes toward those targets
 * or snaps them there. Targets that a pose does not write carry over from the call before, apart
 * from those that BeginPosture resets. The ready pose also stores the angle that the
 * follow-through later swings to, so the two depend on each other across frames.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "frame/PlacementExtensions.h"
#include "rally/ball/Ball.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/racket/Racket.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

constexpr float SERVE_TILT = -20;

// Quick from afar and gentle on arrival.
float EaseAngle(float current, float target, float rate) {
    // At rate 1, an angle 30 degrees off is clamped to 10, so a frame of 1/60 s closes a sixth of
    // the gap, 5 degrees. The lower bound of 1 keeps the last degree from slowing to a crawl.
    return math::LerpAngle(current, target, math::Clamp(std::abs(current - target), 1, 10) * rate * Time::Delta());
}

}  // namespace

void Racket::CalcPosture(Vec3 /*localPos*/, float ballForecastPosX, bool isUpdate) {
    const Vec3 modelAngles = BeginPosture();
    // The order sets the priority: the short pose after a serve wins over every other state while
    // its timer runs, and a confirmed point sends the racket to the waiting pose even if it could
    // receive.
    if (serveAfterTime > 0) {
        CalcPostureAfterServe(modelAngles);
    } else if (isServe) {
        CalcPostureOwnServe(modelAngles);
    } else if ((serveRacket && serveRacket->IsServe()) || shuttle->IsPointConfirmed()) {
        CalcPostureOpponentServe(modelAngles);
    } else if (isReceiveEnable) {
        CalcPostureOpponentAfterReceive(modelAngles, ballForecastPosX);
    } else {
        CalcPostureOwnAfterReceive(modelAngles);
    }

    if (isUpdate) {
        UpdateCalcPosture();
    } else {
        SetCalcPosture();
    }
}

Vec3 Racket::BeginPosture() {
    const Vec3 modelAngles = MODEL_DEF_ROT - Vec3(180, 0, 180);
    postureData.objModelLocalEulerAngles = math::Euler(modelAngles);
    postureData.rootBaseRotLocalPositionX = 0;
    postureData.rootBaseRotEulerAnglesY = 0;
    // The base is eased from its local angles but set in the world's, so the far one's half turn must not count.
    if (racketNo == 1) SetLocalEulerAnglesY(rootBaseRot, 0);
    return modelAngles;
}

void Racket::CalcPostureAfterServe(Vec3 objModelLocalEulerAngle) {
    SetServePosture(SERVE_TILT, objModelLocalEulerAngle);
    // Wrapped after the shared serve pose is set, so a tilt of -20 becomes 340.
    postureData.rootBaseRotEulerAnglesX = math::Wrap360(postureData.rootBaseRotEulerAnglesX);
    postureData.rootBaseRotEulerAnglesZ = math::Wrap360(postureData.rootBaseRotEulerAnglesZ);
}

// The head swings back over the first half unit that the racket is drawn back.
void Racket::CalcPostureOwnServe(Vec3 objModelLocalEulerAngle) {
    // Measured from the rest position, where the head reaches the serve point: 0 gives a tilt of
    // -20, 0.25 gives 0 and 0.5 gives 20.
    const float drawnBack = servePoint.LocalPosition().z - HeadDepth() - node.LocalPosition().z;
    SetServePosture(math::Lerp(SERVE_TILT, -SERVE_TILT, drawnBack * 2), objModelLocalEulerAngle);
}

void Racket::SetServePosture(float tilt, Vec3 modelAngles) {
    // Any side other than RIGHT takes the left-hand turn.
    modelAngles.z = servePosType == ServePosType::RIGHT ? 10 : -10;
    postureData.objModelLocalEulerAngles = math::Euler(modelAngles);
    postureData.rootBaseRotEulerAnglesX = tilt * ForwardZ();
    postureData.rootBaseRotEulerAnglesZ = 135 * ForwardZ();
    postureData.rootBaseRotLocalPositionY = 1.6f;
}

// Waiting.
void Racket::CalcPostureOpponentServe(Vec3 objModelLocalEulerAngle) {
    // This is also the rest pose after a finished follow-through, and the one used when the
    // shuttle is too far to the side to be received.
    objModelLocalEulerAngle.z = 40 * ForwardZ();
    postureData.objModelLocalEulerAngles = math::Euler(objModelLocalEulerAngle);
    postureData.rootBaseRotEulerAnglesX = 40 * ForwardZ();
    postureData.rootBaseRotEulerAnglesZ = 30 * ForwardZ();
    postureData.rootBaseRotLocalPositionX = 0;
    postureData.rootBaseRotLocalPositionY = 0.3f;
}

// Following through.
void Racket::CalcPostureOwnAfterReceive(Vec3 objModelLocalEulerAngle) {
    if (isFinishedShot) {
        CalcPostureOpponentServe(objModelLocalEulerAngle);
        return;
    }
    // Only the swing angle changes here; height and roll stay as the ready pose left them.
    postureData.rootBaseRotEulerAnglesX = postureData.shotAddEulerAnglesX;
    // Easing only creeps up on its target, so 5 degrees off counts as there: for 45, anything from
    // 40 to 50. The flag then holds until ShotReceiveRoutine clears it at the next hit.
    if (std::abs(rootBaseRot.LocalEuler().x - postureData.shotAddEulerAnglesX) <= 5) isFinishedShot = true;
}

// Ready: overhead for a high shuttle and underhand for a low one, leaning out toward the nearer side line.
void Racket::CalcPostureOpponentAfterReceive(Vec3 objModelLocalEulerAngle, float /*ballForecastPosX*/) {
    const Vec3 court = OpponentCourtSize();
    if (std::abs(shuttle->node.LocalPosition().x) > std::min(court.x / 2, court.z)) {
        CalcPostureOpponentServe(objModelLocalEulerAngle);
        return;
    }

    const float x = node.LocalPosition().x;
    const float shuttleHeight = shuttle->node.Position().y;
    postureNo = x > 0 ? 1 : -1;
    // Full lean is reached at 40% of the court's width from the centre. On a court 6 wide that is
    // 2.4, and x = 1.2 leans half of it, 17.5 degrees.
    const float lean = std::min(std::abs(x) / (court.x * 0.4f), 1.f) * postureNo * 35 * ForwardZ();
    // Between 10 and 25 degrees: a height gap of 0.4 gives 16, and gaps of 1 or more give 25.
    const float windUp = (math::Clamp01(std::abs(shuttleHeight - node.Position().y)) * 15 + 10) * ForwardZ();

    const bool isOverhead = shuttleHeight >= netTopPos;
    if (isOverhead) {
        const float reach = math::Clamp(shuttleHeight - topAnchor.Position().y, 0, posUpLimit);
        postureData.rootBaseRotLocalPositionY = CHECK_SIZE.x / node.LocalScale().x + reach;
        postureData.rootBaseRotEulerAnglesZ = -lean;
        postureData.rootBaseRotEulerAnglesX = math::Wrap360(-windUp);
    } else {
        postureData.rootBaseRotLocalPositionY = racketScript->Length();
        // The half turn points the head down. The lean changes sign with it, so that both poses
        // still tilt toward the same side.
        postureData.rootBaseRotEulerAnglesZ = lean + 180;
        postureData.rootBaseRotEulerAnglesX = windUp;
    }
    // Opposite in sign to the wind-up, so the follow-through swings through the shuttle's side.
    // CalcPostureOwnAfterReceive reads it once receiving has ended.
    postureData.shotAddEulerAnglesX = math::Wrap360((isOverhead ? 45 : -45) * ForwardZ());
}

void Racket::UpdateCalcPosture() {
    const Vec3 base = rootBaseRot.LocalEuler();
    rootBaseRot.SetEuler({EaseAngle(base.x, postureData.rootBaseRotEulerAnglesX, 1),
                          EaseAngle(base.y, postureData.rootBaseRotEulerAnglesY, 2),
                          EaseAngle(base.z, postureData.rootBaseRotEulerAnglesZ, 2)});

    const Quat model = objModel.LocalRotation(), modelTarget = postureData.objModelLocalEulerAngles;
    const float turn = math::Distance(math::ToEuler(model), math::ToEuler(modelTarget));
    objModel.SetLocalRotation(math::Nlerp(model, modelTarget, math::Clamp01(math::Clamp(turn, 1, 7) * Time::Delta())));

    const float height = rootBaseRot.LocalPosition().y, heightTarget = postureData.rootBaseRotLocalPositionY;
    const float rate = cpuAi && cpuAi->IsReceiveShot() ? 20 : 10;
    // The share closed grows with the gap itself: 0.5 off at rate 10 closes about 8% of it in 1/60
    // s. A CPU about to receive moves at twice that rate.
    SetLocalPositionY(rootBaseRot,
                      math::Lerp(height, heightTarget, std::abs(heightTarget - height) * rate * Time::Delta()));
}

void Racket::SetCalcPosture() {
    // Applied at once, so code that measures the racket straight after, such as HeadDepth in the
    // serve setup, sees the finished pose.
    rootBaseRot.SetEuler({postureData.rootBaseRotEulerAnglesX, postureData.rootBaseRotEulerAnglesY,
                          postureData.rootBaseRotEulerAnglesZ});
    objModel.SetLocalRotation(postureData.objModelLocalEulerAngles);
    SetLocalPositionY(rootBaseRot, postureData.rootBaseRotLocalPositionY);
}

}  // namespace brisken
