#pragma once

#include <vector>

#include "rally/racket/RacketListManager.h"

namespace brisken {

void RegisterRacketTemplates();
// The models' template names, by racket number.
std::vector<RacketListManager::ResNameData> RacketResourceNames();

}  // namespace brisken
