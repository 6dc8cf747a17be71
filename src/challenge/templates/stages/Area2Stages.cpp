#include <string>

#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/templates/stages/Area2Kit.h"
#include "challenge/templates/stages/LaterAreas.h"
#include "engine/scene/Templates.h"

namespace brisken::area2 {
namespace {

struct Entry {
    const char* name;
    void (*build)(Node);
};

// In stage order; the catalogue lists the same names.
constexpr Entry STAGES[] = {
    {"SoccerBallTree", BuildSoccerBallTree}, {"EmptyCans", BuildEmptyCans},
    {"NumberPanels", BuildNumberPanels},     {"GuardedGlueSticks", BuildGuardedGlueSticks},
    {"TurningTable", BuildTurningTable},     {"WallBounce", BuildWallBounce},
};

}  // namespace

void RegisterStages() {
    const std::string area = std::to_string(AREA_NO);
    for (const Entry& entry : STAGES) {
        Templates::Register(std::string(ChallengeStageData::CHALLENGE_STAGE_RES_ROOT) + area + "/" + entry.name,
                            [entry, area](Node root) {
                                entry.build(root);
                                root.Get<ChallengeStage>()->thumbnail =
                                    std::string(ChallengeStageData::THUMBNAIL_PREFIX) + area + "_" + entry.name;
                            });
    }
}

}  // namespace brisken::area2
