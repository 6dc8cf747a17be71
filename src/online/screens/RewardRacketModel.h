#pragma once

#include "engine/scene/Node.h"

namespace brisken {

// The model of racket `no` under `parent`, posed as the racket lists pose it, `scale` times their size, at local z
// `z`, in its first colour.
Node MakeRewardRacketModel(Node parent, int no, float scale, float z);

}  // namespace brisken
