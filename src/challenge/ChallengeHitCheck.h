#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brisken {

// A counting zone: contacts of the shuttle or of watched objects add to its count, with an optional colour, sound,
// effect, vanishing or NG. The CONTACT_CHECK clear sums the counts of the zones tagged "Target".
class ChallengeHitCheck : public Component {
public:
    int hitCntAddNum = 1;
    int hitCnt = 0;

    int GetHitCnt() const { return hitCnt; }
    bool IsHit() const { return isHit; }
    void AddHitCount(Node _obj, Vec3 _hitPos);

protected:
    bool isHit = false;
};

}  // namespace brisken
