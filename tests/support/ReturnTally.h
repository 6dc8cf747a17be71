#pragma once

#include <map>

#include "rally/Geometry.h"
#include "rally/ball/Ball.h"
#include "rally/racket/Racket.h"

namespace brisken {

// Watches a shuttle frame by frame and counts what the near racket does with it: the shuttles that the far side sends
// into the near court, those that the near racket strikes while it is held, and those that it sends back over the net
// before anything has decided the point. A racket that nobody holds still returns what flies into it; those are counted
// apart. Positions are taken in the near racket's side frame, with the net at z = 0.
class ReturnTally {
public:
    int fed = 0, struck = 0, returned = 0;  // struck and returned while held
    int unheldReturns = 0;
    std::map<Racket::ShotType, int> shots;  // of the strokes that went back over the net

    void Watch(const Ball& ball, const Racket& nearRacket) {
        const bool isInPlay = ball.IsInPlay();
        const int hitter = ball.LastTouchRacketNo();
        const Node side = nearRacket.node.Parent();
        // Before a new stroke is taken for one: the far racket may strike the shuttle the moment it is over the net.
        if (isInPlay && isStruck && !isBack && !ball.IsNet() && side.ToLocal(ball.node.Position()).z > 0) {
            isBack = true;
            if (!isHeld) {
                ++unheldReturns;
            } else {
                ++returned;
                ++shots[nearRacket.GetShotType()];
            }
        }
        if (isInPlay && hitter == 1 && (!wasInPlay || lastHitter != 1)) {
            const Vec3 landing = side.ToLocal(ball.ForecastDropPos());
            isFed = std::abs(landing.x) <= geometry::COURT_WIDTH / 2 + geometry::SHUTTLE_RADIUS && landing.z <= 0 &&
                    landing.z >= -geometry::COURT_DEPTH - geometry::SHUTTLE_RADIUS;
            fed += isFed;
            isStruck = isBack = false;
        }
        if (isInPlay && isFed && hitter == 0 && !isStruck) {
            isStruck = true;
            isHeld = nearRacket.IsGrip();
            struck += isHeld;
        }
        wasInPlay = isInPlay;
        lastHitter = hitter;
    }

private:
    bool wasInPlay = false, isFed = false, isStruck = false, isHeld = false, isBack = false;
    int lastHitter = -1;
};

}  // namespace brisken
