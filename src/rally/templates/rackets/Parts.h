#pragma once

#include "rally/templates/rackets/Design.h"

// What several rackets share.
namespace brisken::rackets {

// A taped handle in the trim colour, 30 long.
void Grip(Sketch& s);
// A grip and a single shaft up to that height.
void Shaft(Sketch& s, float top, Paint paint = MAIN);
// A grip and a throat that forks to meet the head at (±join.x, join.y).
void ForkedShaft(Sketch& s, Vec2 join, Paint paint = MAIN);
// A frame with its strings.
void Head(Sketch& s, const Outline& outline, Paint frame = MAIN, float radius = 3);
// The usual oval, whose top is the racket's tip.
Outline OvalHead();

void Gem(Sketch& s, At at, float radius, Paint paint);
void Flower(Sketch& s, At at, float radius, Paint petals, Paint heart);  // a flat mark
void Ribbon(Sketch& s, At at, float width, Paint paint);
// A right wing of feathers that springs from the origin.
Sketch Wing(float span, Paint paint);
// A ruler's marks, standing to the left of the line from `from` to `to`. Every fifth is longer.
void Ticks(Sketch& s, At from, At to, int steps, float length, Paint paint);

}  // namespace brisken::rackets
