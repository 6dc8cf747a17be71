#include "challenge/templates/stages/Area2Kit.h"
#include "challenge/templates/stages/AreaStages.h"
#include "challenge/templates/stages/LaterAreas.h"

namespace brisken::area2 {
namespace {

// In stage order; the catalogue lists the same names.
constexpr StageEntry STAGES[] = {
    {"SoccerBallTree", BuildSoccerBallTree}, {"EmptyCans", BuildEmptyCans},
    {"NumberPanels", BuildNumberPanels},     {"GuardedGlueSticks", BuildGuardedGlueSticks},
    {"TurningTable", BuildTurningTable},     {"WallBounce", BuildWallBounce},
};

}  // namespace

void RegisterStages() {
    RegisterAreaStages(AREA_NO, STAGES);
}

}  // namespace brisken::area2
