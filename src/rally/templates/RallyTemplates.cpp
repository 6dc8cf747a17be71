/*
 * Gathers the rally's template registrations into one call, and gives the racket and stage lists
 * to two managers, each on its own child of the main node.
 */
#include "rally/templates/RallyTemplates.h"

#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/rackets/RacketTemplates.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {

void RegisterRallyTemplates() {
    RegisterRacketTemplates();
    RegisterEffectTemplates();
    RegisterStageTemplates();
}

void AddRallyManagers(Node main) {
    main.AddChild("RacketListManager").Add<RacketListManager>()->racketResName = RacketResourceNames();
    main.AddChild("StageListManager").Add<StageListManager>()->stageDataList = StageList();
}

}  // namespace brisken
