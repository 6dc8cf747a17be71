/*
 * Turns an area's table of names and builders into templates registered by path, so that making a
 * stage runs its builder and then fills in its thumbnail.
 */
#include "challenge/templates/stages/AreaStages.h"

#include <string>

#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageData.h"
#include "engine/scene/Templates.h"

namespace brisken {

void RegisterAreaStages(int area, std::span<const StageEntry> stages) {
    const std::string areaNo = std::to_string(area);
    for (const StageEntry& entry : stages) {
        Templates::Register(std::string(ChallengeStageData::CHALLENGE_STAGE_RES_ROOT) + areaNo + "/" + entry.name,
                            [entry, areaNo](Node root) {
                                // Has to come first: the next statement uses the ChallengeStage
                                // that must be on the root by then.
                                entry.build(root);
                                root.Get<ChallengeStage>()->thumbnail =
                                    std::string(ChallengeStageData::THUMBNAIL_PREFIX) + areaNo + "_" + entry.name;
                            });
    }
}

}  // namespace brisken
