/*
 * Keeps an independent record of a match's shots and points by following the shuttle's own node.
 * The physics step notes where the shuttle starts and opens a shot when the hitter changes,
 * contacts and triggers then raise flags, and the update checks the path travelled and closes the
 * point once the game has confirmed it. The flags are cleared with each new shot, so the verdict
 * rests on the last one alone.
 */
#include "rally/Umpire.h"

#include "rally/CAC.h"
#include "rally/Geometry.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/racket/MainRacket.h"

namespace brisken {

using namespace geometry;

void Umpire::OnPhysicsStep() {
    const Ball& ball = *CAC::Ball();
    // Left empty out of play, which makes OnUpdate skip the path check.
    stepStart.reset();
    if (!ball.IsInPlay()) return;

    stepStart = node.LocalPosition();
    if (isInRally && shots.back().side == ball.LastTouchRacketNo()) return;
    const Racket& hitter = *CAC::MRM()->ArrayRacket()[ball.LastTouchRacketNo()];
    shots.push_back({hitter.RacketNo(), hitter.GetShotType(), *stepStart, ball.ForecastDropPos() - FIELD_ORIGIN});
    isInRally = true;
    hasTouchedNet = isUnderNet = hasLeftCourt = false;
    bounce.reset();
}

void Umpire::OnCollisionEnter(const Collision& contact) {
    const std::string& tag = contact.node.Tag();
    if (tag == GameDataParams::TAG_NET) hasTouchedNet = true;
    if (tag == GameDataParams::TAG_OUTER_OBJECT) hasLeftCourt = true;
    // Only the first bounce decides a point, so later ones must not replace it.
    if (tag == GameDataParams::TAG_DESK && !bounce) bounce = node.LocalPosition();
}

void Umpire::OnTriggerEnter(Collider& other) {
    if (other.node.Tag() == GameDataParams::TAG_UNDER_NET) hasTouchedNet = isUnderNet = true;
    if (other.node.Tag() == GameDataParams::TAG_FLOOR) hasLeftCourt = true;
}

void Umpire::OnUpdate() {
    if (stepStart) CheckStep(*stepStart, node.LocalPosition());
    if (isInRally && CAC::Ball()->IsPointConfirmed()) WritePoint();
}

void Umpire::CheckStep(Vec3 from, Vec3 to) {
    if (from.y >= SURFACE_HEIGHT && to.y < SURFACE_HEIGHT) {
        // Finds where the step met the surface: from 1 above to 3 below, that is a quarter of the
        // way along.
        const Vec3 at = math::Mix(from, to, math::InverseLerp(from.y, to.y, SURFACE_HEIGHT));
        if (std::abs(at.x) < DESK_HALF_SIZE.x / 2 && std::abs(at.z) < DESK_HALF_SIZE.z) ++tunnellings;
    }
    if (from.z * to.z < 0) {
        const Vec3 at = math::Mix(from, to, math::InverseLerp(from.z, to.z, 0));
        const bool isInNetsWidth = std::abs(at.x) < NET_WIDTH / 2;
        const bool passedBeneathUnseen = at.y > SURFACE_HEIGHT && !CAC::Ball()->IsPointConfirmed();
        if (isInNetsWidth && at.y < NET_TOP && (at.y > NET_BOTTOM || passedBeneathUnseen)) ++tunnellings;
    }
}

void Umpire::WritePoint() {
    isInRally = false;
    Shot& last = shots.back();
    if (!hasTouchedNet && !hasLeftCourt) last.landing = bounce;

    constexpr float LINE = 0.9f * SHUTTLE_RADIUS;
    // Turned so that positive means the court opposite the hitter: side 1 landing at z = -1.2
    // gives 1.2. Without a bounce it is -1, which fails the test below before bounce->x is read.
    const float depth = bounce ? bounce->z * (last.side == 0 ? 1 : -1) : -1;
    const bool isIn =
        !hasLeftCourt && depth >= 0 && depth <= COURT_DEPTH + LINE && std::abs(bounce->x) <= COURT_WIDTH / 2 + LINE;
    Ending ending = isIn ? Ending::Landing : hasTouchedNet ? Ending::Net : Ending::Out;
    if (!bounce && !isUnderNet && !hasLeftCourt) ending = Ending::Undecided;
    points.push_back({CAC::Ball()->GetScoreRacketNo(), ending, isIn ? last.side : 1 - last.side, node.LocalPosition()});
}

}  // namespace brisken
