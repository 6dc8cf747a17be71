#include "rally/templates/RallyTemplates.h"

#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/rackets/RacketTemplates.h"
#include "rally/templates/stages/StageTemplates.h"

// clang-format off
namespace brisken {

void RegisterRallyTemplates() {
    // PENDING(match): RegisterRacketTemplates();
    // PENDING(match): RegisterEffectTemplates();
    // PENDING(match): RegisterStageTemplates();
}

void AddRallyManagers([[maybe_unused]] Node main) {
    // PENDING(match): main.AddChild("RacketListManager").Add<RacketListManager>()->racketResName = RacketResourceNames();
    // PENDING(match): main.AddChild("StageListManager").Add<StageListManager>()->stageDataList = StageList();
}

}  // namespace brisken
