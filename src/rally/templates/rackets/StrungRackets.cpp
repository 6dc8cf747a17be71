/*
 * Draws nine rackets with heads on shafts and hands them out as a table with their colours. A
 * drawing usually starts with the shaft and sets the head over its upper end, in coordinates of
 * the whole racket. Four of them share TwoToneHead, which colours the rim by position and strings
 * the same outline, while the others put their heads together in their own ways.
 */
#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {
namespace {

// Pattern gets no placement here, so isAccent is asked about points in racket coordinates. It is
// asked once for each triangle's middle, so the colours change along triangle edges and not
// exactly at the given limit.
void TwoToneHead(Sketch& s, const Outline& outline, float radius, const std::function<bool(Vec3)>& isAccent) {
    s.Pattern(shape::Tube(shape::InPlaneXY(outline), radius, true),
              [&](Vec3 p) { return isAccent(p) ? ACCENT : MAIN; });
    s.Strings(outline, GUT);
}

void Classic(Sketch& s) {
    ForkedShaft(s, {14, 57});
    // The accent covers heights 73 to 85, a patch on either side of the head.
    TwoToneHead(s, OvalHead(), 3.2f, [](Vec3 p) { return std::abs(p.y - 79) < 6; });
}

void Teardrop(Sketch& s) {
    Shaft(s, 42);
    const Outline head = Curved(Mirrored({{0, 40}, {9, 52}, {20, 72}, {23, 90}, {15, 103}, {0, 107}}));
    TwoToneHead(s, head, 3.2f, [](Vec3 p) { return p.y > 94; });
    s.Wire({{-11, 56}, {0, 53}, {11, 56}}, 2.2f, ACCENT);
}

void Square(Sketch& s) {
    ForkedShaft(s, {15, 55}, ACCENT);
    // The head reaches 22.5 sideways and 27 up and down from 80, so the test colours the four
    // corners and leaves the middle of each side in the main paint.
    TwoToneHead(s, Moved(shape::RoundedRect({45, 54}, 14, 5), {0, 80}), 3.2f,
                [](Vec3 p) { return std::abs(p.x) > 8 && std::abs(p.y - 80) > 12; });
    s.Rod({-5, 45}, {5, 45}, 2, MAIN);
}

void Junior(Sketch& s) {
    Shaft(s, 56);
    const Outline head = Moved(Circle(25, 28), {0, 81});
    Head(s, head, MAIN, 4);
    s.Slab(Mirrored({{0, 40}, {2.5, 40}, {5, 50}, {13, 58}, {0, 56}}), 6, MAIN);
    Sketch face;
    // The dots start at 18 degrees and go by 36, which puts one at the top (90) and one at the
    // bottom (270). They lie on the rim's circle, a little in front of it.
    for (int i = 0; i < 10; ++i)
        face.Dot({Polar(25, 36 * i + 18).x, Polar(25, 36 * i + 18).y + 81, -4.1}, 1.9f, ACCENT);
    for (const float x : {-7, 7}) face.Patch(shape::Ellipse({2.4, 4}, 10), MAIN, {x, 87, -1});
    s.AddBothSides(face);
    const Outline smile = Arc({0, 80}, {11, 10}, 200, 340, 6);
    // The smile is a tube in the middle plane and shows from both sides, so it is not part of the
    // face that is added twice.
    s.Thread({smile.begin(), smile.end()}, 1.7f, MAIN);
}

void Angular(Sketch& s) {
    ForkedShaft(s, {10, 53});
    const Outline head = Mirrored({{0, 52}, {10, 52}, {22, 66}, {23, 79}, {22, 94}, {11, 107}, {0, 107}});
    TwoToneHead(s, head, 3.4f, [](Vec3 p) { return p.x > 0; });
    // The second chevron is the first moved up by 11. Each is 7 high, which leaves a gap of 4
    // between them.
    s.Plate({{-12, 68}, {0, 76}, {12, 68}, {12, 75}, {0, 83}, {-12, 75}}, 1.6f, MAIN);
    s.Plate({{-12, 79}, {0, 87}, {12, 79}, {12, 86}, {0, 94}, {-12, 86}}, 1.6f, ACCENT);
}

void WideBody(Sketch& s) {
    ForkedShaft(s, {19, 60});
    s.Band(30, 52, 1.8f, ACCENT);
    // The two ellipses are 4.5 apart both across (25.5 and 21) and upwards (28 and 23.5). Change
    // them together to keep the rims even.
    s.Hoop(Moved(shape::Ellipse({25.5, 28}, 28), {0, 79}), 2.8f, MAIN, {}, 1.4f);
    Head(s, Moved(shape::Ellipse({21, 23.5}, 24), {0, 79}), ACCENT, 1.8f);
    s.Hoop(Circle(7), 1.4f, MAIN, {0, 79});
}

void HeartRacket(Sketch& s) {
    Shaft(s, 52);
    Head(s, Moved(Heart(64), {0, 78}), MAIN, 4);
    s.Slab(Heart(22), 5, ACCENT, {0, 79});
    Ribbon(s, {0, 42}, 26, ACCENT);
}

void StarRacket(Sketch& s) {
    Shaft(s, 58);
    const Outline points = Moved(shape::Star(5, 33, 18), {0, 74});
    // Rods have round ends centred on the points, which fills the star's sharp corners. The
    // remainder joins the last point to the first.
    for (size_t i = 0; i < points.size(); ++i) s.Rod(points[i], points[(i + 1) % points.size()], 3.6f, MAIN);
    s.Strings(points, GUT, 5.5f);
    s.Slab(shape::Star(5, 11, 5.5f), 4, ACCENT, {0, 74});
}

void FlowerRacket(Sketch& s) {
    Shaft(s, 62, GREEN);
    for (int i = 0; i < 8; ++i) {
        // Petals are 45 degrees apart and close enough to overlap, so they stand 0.5 behind and in
        // front of the middle in turn. The same angle turns each one's long radius outwards.
        const float angle = 45.f * i;
        s.Ball({Polar(21, angle).x, Polar(21, angle).y + 78, i % 2 - 0.5}, {11, 9.5, 3}, MAIN, angle);
    }
    // The disc's front is at -3.2, so the eyes and mouth at -3.5 lie just clear of it.
    s.Plate(Circle(13), 6.4f, ACCENT, {0, 78});
    s.Hoop(Circle(13, 18), 2.2f, ACCENT, {0, 78}, 2);
    Sketch face;
    for (const float x : {-5, 5}) face.Dot({x, 80, -3.5}, 1.7f, INK);
    face.Patch(Arc({}, {4, 4}, 180, 360, 6), RED, {0, 75.5, -3.5});
    s.AddBothSides(face);
    Sketch leaf;
    leaf.Slab(Leaf(23, 12), 2.5f, GREEN, {0, 33}, -58);
    s.AddBothHalves(leaf);
}

// clang-format off
constexpr Design DESIGNS[] = {
    {0,  Classic,      {{{ORANGE, WHITE, NAVY},  {GREEN, YELLOW, WHITE},  {GOLD, BLACK, BLACK}}},  SATIN},
    {1,  Teardrop,     {{{GREEN, WHITE, BLACK},  {PURPLE, PINK, WHITE},   {GOLD, RED, WHITE}}},    SATIN},
    {2,  Square,       {{{RED, WHITE, BLACK},    {SKY, NAVY, WHITE},      {GOLD, FOREST, BROWN}}}, SATIN},
    {3,  Junior,       {{{PINK, WHITE, SKY},     {LIME, YELLOW, ORANGE},  {GOLD, WHITE, PURPLE}}}, SATIN},
    {4,  Angular,      {{{BLUE, WHITE, BLACK},   {RED, BLACK, WHITE},     {GOLD, NAVY, NAVY}}},    SATIN},
    {5,  WideBody,     {{{SKY, WHITE, BLUE},     {WINE, PINK, BLACK},     {GOLD, WHITE, WINE}}},   SATIN},
    {18, HeartRacket,  {{{PINK, RED, WHITE},     {CREAM, ORANGE, BROWN},  {GOLD, PINK, WINE}}},    SHINY},
    {19, StarRacket,   {{{YELLOW, ORANGE, NAVY}, {SKY, WHITE, BLUE},      {PINK, YELLOW, PURPLE}}}, SHINY},
    {20, FlowerRacket, {{{RED, YELLOW, FOREST},  {SKY, CREAM, FOREST},    {NAVY, GOLD, BROWN}}}},
};
// clang-format on

}  // namespace

// As the table is static, callers may keep the span.
std::span<const Design> StrungRackets() {
    return DESIGNS;
}

}  // namespace brisken::rackets
