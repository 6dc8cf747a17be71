#pragma once

#include "rally/racket/Racket.h"

namespace brisken {

// Where a serve aims: the middle of the diagonally opposite half, moved by the direction of the swing.
Vec3 ServeTarget(const BoxCollider& serviceCourt, int racketNo, Racket::ServePosType posType, Vec3 shotDir,
                 float ballSize);

}  // namespace brisken
