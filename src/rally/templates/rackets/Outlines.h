#pragma once

#include <vector>

#include "engine/core/Math.h"

// Flat figures for the rackets' recipes. Angles are degrees, anticlockwise from the right.
namespace brisken::rackets {

using Outline = std::vector<Vec2>;

Vec2 Polar(float radius, float angle);

Outline Circle(float radius, int points = 16);
Outline Rectangle(Vec2 size);
Outline Heart(float width);
Outline Leaf(float length, float width);  // grows upwards from the origin
Outline Bolt(float height);
Outline Arc(Vec2 center, Vec2 radii, float from, float to, int steps);

// The whole of a symmetrical figure, from its right half.
Outline Mirrored(const Outline& rightHalf);
// A closed curve through the points.
Outline Curved(const Outline& points, int steps = 3);
Outline Moved(Outline outline, Vec2 offset);
Outline Joined(Outline first, const Outline& second);

}  // namespace brisken::rackets
