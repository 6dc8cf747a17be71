#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace brisken {

class Ball;
class Sprite;
class UiSlicedController;
class UiSpriteController;

// Trails, hit effects, waves, the boss's aura and the opponent's entrance.
void RegisterEffectTemplates();

// Gives a shuttle its model, smash effect and aura, and puts its two shadows beside it in the field.
void DressShuttle(Ref<Ball> ball);
// Lies flat on the desk top, at geometry::RACKET_SHADOW_SCALE.
Ref<UiSlicedController> AddRacketShadow(Node field);
// The mark, lying flat and hidden, and its child the ring, which is white to be tinted.
std::array<Ref<UiSpriteController>, 2> AddLandingMark(Node field);
// At alpha 0, over the quarters of the court: near right, near left, far left, far right.
std::array<Ref<Sprite>, 4> AddServeHighlights(Node field);

}  // namespace brisken
