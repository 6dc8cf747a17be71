/*
 * Holds the pieces that several recipes share, from the handle and strung head to small ornaments.
 * Most draw straight into the caller's Sketch at fixed heights: Grip fills the bottom 34 units,
 * and both shafts start at 30, inside its collar. Wing returns its own Sketch, for the caller to
 * place and mirror.
 */
#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {

void Grip(Sketch& s) {
    s.Turn({{0, 0}, {5, 0}, {5.6, 2}, {4.6, 5}}, ACCENT);
    s.Turn({{4.4, 4}, {4.2, 28}}, TRIM);
    for (const float y : {9, 14, 19, 24}) {
        s.Solid(shape::Cylinder(4.7f, 1, 10), TRIM_DARK, {.at = {0, y, 0}, .turn = {0, 0, 16}, .outlined = false});
    }
    s.Turn({{0, 27}, {4.8, 27}, {4.8, 30}, {2.6, 34}}, ACCENT);
}

void Shaft(Sketch& s, float top, Paint paint) {
    Grip(s);
    s.Band(30, top, 2.4f, paint);
}

void ForkedShaft(Sketch& s, Vec2 join, Paint paint) {
    Grip(s);
    Sketch arm;
    arm.Wire({{0.5, 30}, {2, 38}, {join.x * 0.45f, (join.y + 38) / 2}, join}, 2.4f, paint);
    s.AddBothHalves(arm);
}

void Head(Sketch& s, const Outline& outline, Paint frame, float radius) {
    s.Hoop(outline, radius, frame);
    s.Strings(outline, GUT);
}

Outline OvalHead() {
    return Moved(shape::Ellipse({22, 28}, 28), {0, 79});
}

void Gem(Sketch& s, At at, float radius, Paint paint) {
    s.Solid(shape::Extrude(shape::Ellipse({radius * 0.85f, radius * 1.1f}, 4), radius * 1.7f, radius * 0.35f), paint,
            {.at = at});
}

void Flower(Sketch& s, At at, float radius, Paint petals, Paint heart) {
    // The first petal points up, and 72 degrees between them spaces the five evenly.
    for (int i = 0; i < 5; ++i) s.Dot(at + At(Polar(radius * 0.6f, 90 + 72 * i)), radius * 0.42f, petals);
    s.Dot(at + At(0, 0, -0.2), radius * 0.32f, heart);
}

void Ribbon(Sketch& s, At at, float width, Paint paint) {
    Sketch half;
    half.Slab(Curved({{1, 0}, {10, 7}, {15, 5}, {15, -4}, {10, -5}}, 2), 6, paint);
    half.Plate({{0, 0}, {3, -15}, {6, -12}, {10, -13}, {4, 0}}, 3, paint);
    Sketch bow;
    bow.AddBothHalves(half);
    bow.Bead({}, 4.4f, paint);
    // The bow is drawn reaching 15 to either side, so width / 30 scales it to the width asked for.
    s.Add(bow, {.at = at, .scale = Vec3(width / 30)});
}

Sketch Wing(float span, Paint paint) {
    Sketch wing;
    for (int i = 0; i < 3; ++i) {
        // For a span of 25 the feathers are 25, 20 and 15 long. Each is also thinner by 1, so
        // their overlapping faces don't share a plane.
        const float length = span * (1 - 0.2f * i);
        wing.Plate(Leaf(length, span * 0.36f), 3.6f - i, paint, {}, -48 - 27.f * i);
    }
    return wing;
}

void Ticks(Sketch& s, At from, At to, int steps, float length, Paint paint) {
    // `left` is the direction turned a quarter anticlockwise in the xy plane. The two ends must
    // differ, or there is no direction to normalise.
    const Vec3 along = math::Normalized(to - from), left{-along.y, along.x, 0};
    const float angle = std::atan2(along.y, along.x) * math::RAD_TO_DEG;
    for (int i = 0; i <= steps; ++i) {
        const float reach = i % 5 == 0 ? length : length * 0.55f;
        // A bar is placed by its middle, so half its reach to the left makes it start on the line.
        s.Bar(math::Mix<Vec3>(from, to, static_cast<float>(i) / steps) + left * reach / 2.f, {1.1, reach}, paint,
              angle);
    }
}

}  // namespace brisken::rackets
