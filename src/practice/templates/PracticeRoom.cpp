/*
 * Furnishes a practice desk from the data of one stage. AddClassroom hangs the stage under the
 * desk's surface, and AddCourtAndNet finds it again there, so it has to run second.
 */
#include "data/ResourceName.h"
#include "engine/ui/Sprite.h"
#include "practice/templates/Builders.h"
#include "rally/CAC.h"
#include "rally/field/DeskScript.h"
#include "rally/field/StageScript.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken::practice_templates {
namespace {

constexpr int CLASSROOM = 0;

}  // namespace

void AddClassroom(const DeskRig& rig) {
    const auto stage = CAC::SLM()->InstantiateObj(CLASSROOM, rig.surface.Position(), {}, rig.surface);
    // Init comes before the floor material and the desk type are asked for.
    stage->Init();
    AddFloor(rig.field)->material = stage->FloorMaterial();
    rig.desk->CreateDesk(static_cast<int>(stage->DeskType()));
}

void AddCourtAndNet(const DeskRig& rig) {
    // The stage is looked up and not passed in; without one under the surface, the lines below
    // have nothing to read.
    const auto stage = rig.surface.GetInChildren<StageScript>(true);
    AddCourtLines(rig.field)->SetPicture(stage->CourtSprite());
    // The net's number completes the resource name, so a NetNo of 2 asks for NET followed by "2".
    Instantiate(ResourceName::NET + std::to_string(stage->NetNo()), rig.surface);
}

}  // namespace brisken::practice_templates
