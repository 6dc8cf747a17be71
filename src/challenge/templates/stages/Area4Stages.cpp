#include "challenge/templates/stages/Area4Kit.h"
#include "challenge/templates/stages/AreaStages.h"
#include "challenge/templates/stages/LaterAreas.h"

namespace brisken::area4 {
namespace {

// In stage order; the catalogue lists the same names.
constexpr StageEntry STAGES[] = {
    {"JustHundred", BuildJustHundred}, {"EdgeBottles", BuildEdgeBottles}, {"SpongeTray", BuildSpongeTray},
    {"ShelfCans", BuildShelfCans},     {"PopUpMoles", BuildPopUpMoles},   {"PrincessRescue", BuildPrincessRescue},
};

}  // namespace

void RegisterStages() {
    RegisterAreaStages(AREA_NO, STAGES);
}

}  // namespace brisken::area4
