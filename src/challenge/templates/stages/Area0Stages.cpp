/*
 * Lists this area's stage names beside their builder functions and registers each builder as a
 * template, so that a stage can be built from its key.
 */
#include "challenge/templates/stages/Area0Stages.h"

#include "challenge/templates/stages/Area0Kit.h"
#include "engine/scene/Templates.h"

namespace brisken {

void RegisterArea0Stages() {
    using namespace challenge_templates::area0;
    constexpr struct {
        const char* name;
        void (*build)(Node);
    } STAGES[] = {
        {"KnockTheEraser", BuildKnockTheEraser}, {"TapTheCorners", BuildTapTheCorners},
        {"PencilPins", BuildPencilPins},         {"FloatingCan", BuildFloatingCan},
        {"SpinningRuler", BuildSpinningRuler},   {"SwitchAndBell", BuildSwitchAndBell},
    };
    for (const auto& stage : STAGES) {
        // The key joins the resource root, "0/" and the name, so the first entry's ends in
        // "0/KnockTheEraser".
        Templates::Register(std::string(ChallengeStageData::CHALLENGE_STAGE_RES_ROOT) + "0/" + stage.name, stage.build);
    }
}

}  // namespace brisken
