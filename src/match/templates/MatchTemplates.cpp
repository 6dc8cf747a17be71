/*
 * Ties the names of the match's templates to the functions that build them, and adds the match's
 * managers to a main node.
 */
#include "match/templates/MatchTemplates.h"

#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "match/templates/Builders.h"

namespace brisken {

using namespace match_templates;

// Must run before one of these templates is asked for. A name changed here has to change wherever
// it is requested.
void RegisterMatchTemplates() {
    Templates::Register("Scene_MainGame", BuildMatchScene);
    Templates::Register(ResourceName::MAIN_RESULT, BuildResult);
    Templates::Register("EffectAreaNum", BuildAreaIntro);
    Templates::Register("EffectBossWarning", BuildBossWarning);
    Templates::Register("EffectRuleText", BuildCallOuts);
    Templates::Register("StartProduction_Main", BuildStartProduction);
    Templates::Register("PointEffect", BuildPointEffect);
    Templates::Register(ResourceName::EFFECT_WIN, BuildWinEffect);
    Templates::Register(ResourceName::EFFECT_LOSE, BuildLoseEffect);
}

// Each builder takes its z from kit::depth, so the order of calls does not set which is in front.
void AddMatchManagers(Node main) {
    AddNavigator(main);
    AddPause(main);
    AddPointsDialog(main);
    AddPointsPopup(main);
}

}  // namespace brisken
