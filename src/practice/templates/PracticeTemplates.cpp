/*
 * Makes the two practice scenes available by name, by registering the builder that fills the root
 * node of each; this has to happen before either name is asked for.
 */
#include "practice/templates/PracticeTemplates.h"

#include "engine/scene/Templates.h"
#include "practice/templates/Builders.h"

namespace brisken {

void RegisterPracticeTemplates() {
    Templates::Register("Scene_Tutorial", practice_templates::BuildTutorial);
    Templates::Register("Scene_MiniGame", practice_templates::BuildMiniGame);
}

}  // namespace brisken
