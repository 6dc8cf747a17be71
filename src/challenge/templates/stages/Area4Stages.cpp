#include <string>

#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "challenge/templates/stages/LaterAreas.h"
#include "engine/scene/Templates.h"

namespace brisken::area4 {
namespace {

struct Entry {
    const char* name;
    void (*build)(Node);
};

// In stage order; the catalogue lists the same names.
constexpr Entry STAGES[] = {
    {"JustHundred", BuildJustHundred}, {"EdgeBottles", BuildEdgeBottles}, {"SpongeTray", BuildSpongeTray},
    {"ShelfCans", BuildShelfCans},     {"PopUpMoles", BuildPopUpMoles},   {"PrincessRescue", BuildPrincessRescue},
};

}  // namespace

void RegisterStages() {
    for (const Entry& entry : STAGES) {
        const std::string name = std::to_string(AREA_NO) + "/" + entry.name;
        Templates::Register(ChallengeStageData::CHALLENGE_STAGE_RES_ROOT + name, [entry](Node root) {
            entry.build(root);
            root.Get<ChallengeStage>()->thumbnail =
                std::string(ChallengeStageData::THUMBNAIL_PREFIX) + std::to_string(AREA_NO) + "_" + entry.name;
        });
    }
}

}  // namespace brisken::area4
