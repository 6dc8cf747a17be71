/*
 * Declares the functions that put the parts of a match under a given node, along with the z of
 * each layer, so that separate builders agree on what covers what.
 */
#pragma once

#include "engine/scene/Node.h"

namespace brisken {

class ScoreDisplay;

namespace match_templates {

// The match's layers, back to front.
inline constexpr float HUD_Z = 0;
// A smaller z is nearer. The gaps of 100 or more leave room for children to use small offsets of
// their own, such as -1 or -5.
inline constexpr float OVERLAY_Z = -100;
inline constexpr float BALLOON_Z = -200;
inline constexpr float EFFECT_Z = -300;
inline constexpr float BANNER_Z = -400;
inline constexpr float RESULT_Z = -600;

void BuildMatchScene(Node root);
Ref<ScoreDisplay> AddScoreDisplay(Node hud);
void AddAudience(Node slotRoot);
void BuildResult(Node root);

void BuildAreaIntro(Node root);
void BuildBossWarning(Node root);
void BuildCallOuts(Node root);
void BuildStartProduction(Node root);

void BuildPointEffect(Node root);
void BuildWinEffect(Node root);
void BuildLoseEffect(Node root);

void AddNavigator(Node main);
void AddPause(Node main);
void AddPointsDialog(Node main);
void AddPointsPopup(Node main);

}  // namespace match_templates
}  // namespace brisken
