/*
 * Turns the direction of a swing into a landing point near the far end of the opposite service
 * court.
 */
#include "rally/field/ServeTarget.h"

#include "frame/CalcManager.h"

namespace brisken {

Vec3 ServeTarget(const BoxCollider& serviceCourt, int racketNo, Racket::ServePosType posType, Vec3 shotDir,
                 float ballSize) {
    constexpr float DIAGONAL = 25;  // the swing that lands in the middle
    constexpr float WIDEST = 30;

    const float forward = racketNo == 0 ? 1 : -1;
    const float heading = CalcManager::Rot(shotDir * forward, CalcManager::AXIS::Y);
    const float angle =
        math::Clamp(heading + (posType == Racket::ServePosType::RIGHT ? DIAGONAL : -DIAGONAL), -WIDEST, WIDEST);
    const float half = (posType == Racket::ServePosType::LEFT ? 1 : -1) * forward;
    // For racket 0 serving from the right, a heading of -25 gives angle 0 and x = -width / 4. The
    // limits of -30 and 30 give -width / 2 and 0, so the aim stays in its half.
    return serviceCourt.node.Position() + Vec3((half + angle / WIDEST) * serviceCourt.size.x / 4, 0,
                                               forward * (serviceCourt.size.z - 1.5f * ballSize));
}

}  // namespace brisken
