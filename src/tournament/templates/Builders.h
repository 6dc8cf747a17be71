#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "frame/kit/Depth.h"

// The parts of the tournament's bracket screen, each built in a file of its own and put together by
// TournamentScreenTemplates.cpp. Every part is a child of the object that holds the screen, so that each part's
// reset on enable runs before the screen's own enable step.
namespace brisken {

class BattleStartProduction;
class FireWorksManager;
class LoseProduction;
class OpenProduction;
class ParticleSystem;
class Scene_Tournament;
class TournamentRewardDialog;
class Text;
class TournamentUser;
class UiSlicedController;
class UiSpriteController;
class VictoryProduction;

// The "Scene_Tournament" slot.
void BuildTournamentScreen(Node root);

// BracketScreenTemplates.cpp: background, headline plate with its ornament, start, return, reward and help buttons,
// the help dialog and its pages, the touch blocker, the debug buttons of a developer build.
void BuildBracketScreen(Ref<Scene_Tournament> screen, Node root);

// BracketTemplates.cpp: the eight name plates and the lines of the seven matches, into `userData` and
// `tournamentLineList`.
void BuildPlatesAndLines(Ref<Scene_Tournament> screen, Node parent);

// ParticipantCardTemplates.cpp: the entrant's card with its backdrop, which catches every touch while it is up.
Ref<TournamentUser> BuildParticipantCard(Node parent);

// RewardDialogTemplates.cpp: the four panels, the further national page, the racket pages, page button and light.
Ref<TournamentRewardDialog> BuildRewardDialog(Node parent);

// NavigatorTemplates.cpp: where the navigator stands and `navigatorBack`, a full-screen sheet that waits for a touch.
void BuildNavigator(Ref<Scene_Tournament> screen, Node parent);

// OpenProductionTemplates.cpp, BattleStartProductionTemplates.cpp, VictoryProductionTemplates.cpp,
// LoseProductionTemplates.cpp: the four productions. Each backdrop is a full-screen touch area in front of the
// screen's buttons, and nothing inside a production catches a touch in front of its backdrop.
Ref<OpenProduction> BuildOpenProduction(Node parent);
Ref<BattleStartProduction> BuildBattleStartProduction(Node parent);
Ref<VictoryProduction> BuildVictoryProduction(Node parent, Ref<TournamentRewardDialog> rewardDialog);
Ref<LoseProduction> BuildLoseProduction(Node parent);
// VictoryProductionTemplates.cpp: the champion's lettering, held by its simulate action.
Ref<ParticleSystem> BuildVictoryTextEffect(Node parent);

// ProductionParts.cpp: what the productions share. A match's start and the player's elimination stand in front of
// the screen's touch blocker and navigator sheet, which would take their taps.
inline constexpr float MATCH_PRODUCTION_Z = kit::depth::SCREEN_FRONT - 40;
// The round, e.g. "１回戦 第２試合", on its strip.
Ref<UiSlicedController> AddRoundStrip(Node production, float y, Ref<Text>& caption);
struct NameStrip {
    const char* picture;
    Vec3 at;
    Vec2 size;
    float fontSize;
};
// A player's name on its strip.
Ref<UiSlicedController> AddNameStrip(Node parent, const NameStrip& look, Ref<Text>& caption);
// What the game shows wherever a tap goes on, "タップでつぎへ" with a bobbing arrow, centred on `at`. Hidden until
// a wait for a tap shows it; it takes no touch.
Node AddTapHint(Node parent, Vec3 at);
// A picture over the whole screen, behind the production's navigator: it takes no touch.
Ref<UiSpriteController> AddScreenSheet(Node production, std::string_view name, Color color, float z = -20);

// FireworksPlaceTemplates.cpp: the fireworks over the victory's backdrop.
Ref<FireWorksManager> BuildFireworksPlace(Node production);

}  // namespace brisken
