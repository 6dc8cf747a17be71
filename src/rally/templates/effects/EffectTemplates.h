#pragma once

#include "engine/scene/Node.h"
#include "rally/field/ServeHighlights.h"

namespace brisken {

class Ball;
class LandingMark;
class UiSlicedController;

// Trails, hit effects, waves, the boss's aura and the opponent's entrance.
void RegisterEffectTemplates();

// Gives a shuttle its model, smash effect and aura, and puts its two shadows beside it in the field.
void DressShuttle(Ref<Ball> ball);
// Lies flat on the desk top, at geometry::RACKET_SHADOW_SCALE.
Ref<UiSlicedController> AddRacketShadow(Node field);
// Lies flat and hidden. Its ring is white, to be tinted.
Ref<LandingMark> AddLandingMark(Node field);
// At alpha 0, over the quarters of the court: near right, near left, far left, far right.
ServeHighlights AddServeHighlights(Node field);

}  // namespace brisken
