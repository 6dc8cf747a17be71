/*
 * Draws eight rackets shaped like things from a desk and hands them out as a table, each with
 * three sets of colours. A drawing function appends to the sketch it is given, with the grip at
 * the origin. Details that show on both faces are drawn once, on a sketch of their own, and added
 * by AddBothSides. Flat marks are stacked by small steps in z, nearer the viewer for the upper
 * ones, because marks at one depth would flicker where they overlap.
 */
#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {
namespace {

void Notebook(Sketch& s) {
    // The pages sit 1 to the right, from -32 to 34, which leaves the left edge to the rings at
    // -33.
    s.Block({1, 48}, {66, 92, 6}, WHITE, 0);
    Sketch cover;
    cover.Plate(shape::RoundedRect({68, 96}, 4), 1.4f, MAIN, {0, 48, -3.6});
    cover.Print(Rectangle({50, 76}), {0, 49, -4.6});
    s.AddBothSides(cover);
    for (int i = 0; i < 9; ++i) s.Solid(shape::Torus(5.5f, 1.1f, 10, 4), ACCENT, {.at = {-33, 8 + 10 * i, 0}});
    s.Block({35, 76}, {10, 9, 1}, PINK, 0);
    s.Block({35, 62}, {10, 9, 1}, YELLOW, 0);
}

// Centred on the middle of its 40 long body, so the tapered end starts at 20 and the tip is at
// 31.5. In the case, whose top is at 82, the lower ends are hidden.
Sketch Pencil(Paint paint) {
    Sketch pencil;
    pencil.Solid(shape::Cylinder(4, 40, 6), paint);
    pencil.Turn({{4, 20}, {1.6, 27}}, WOOD);
    pencil.Turn({{1.6, 27}, {0, 31.5}}, paint);
    return pencil;
}

void PencilCase(Sketch& s) {
    s.Block({0, 41}, {42, 82, 22}, MAIN, 9);
    s.Add(Pencil(RED), {.at = {-9, 76, 0}, .turn = {0, 0, 12}});
    s.Add(Pencil(GREEN), {.at = {0, 79, -3}});
    s.Add(Pencil(YELLOW), {.at = {9, 73, 1}, .turn = {0, 0, -13}});
    Sketch side;
    side.Bar({0, 41, -11.2}, {9, 66}, ACCENT);
    // The bars step 0.8 left and right in turn, like the teeth of a zip, and climb from 10 to 61,
    // just under the middle of the slider at 62.
    for (int i = 0; i < 16; ++i) side.Bar({i % 2 * 1.6 - 0.8, 10 + 3.4 * i, -11.5}, {3.6, 2}, GREY);
    side.Patch({{0, 62}, {3.5, 74}, {-3.5, 74}}, INK, {0, 0, -11.5});
    side.Block({0, 62, -12.5}, {6, 7, 3}, STEEL, 1);
    side.Slab(shape::Star(5, 8, 4), 2.5f, TRIM, {4, 53, -14}, 20);
    // The dots share the depth of the middle bar, which is fine only while they stay beside it:
    // the bar ends at 4.5 and the dots begin at 6.4.
    for (const At& at : {At(-9, 18), At(9, 30), At(-9, 42), At(-9, 66), At(9, 14)})
        side.Dot(at + At(0, 0, -11.2), 2.6f, ACCENT);
    s.AddBothSides(side);
}

void Clipboard(Sketch& s) {
    s.Slab(shape::RoundedRect({68, 94}, 6), 4, MAIN, {0, 47});
    s.Plate(Rectangle({56, 76}), 1, WHITE, {0, 44, -2.6}, -2);
    for (int i = 0; i < 4; ++i) {
        const float y = 64 - 15.f * i;
        s.Bar({-17, y, -3.3}, {9, 9}, GREY);
        s.Bar({-17, y, -3.5}, {6.4, 6.4}, WHITE);
        // Odd rows are 6 shorter and move 3 left, so the lines keep a common left end at -8. The
        // last row gets no tick.
        s.Bar({6 - i % 2 * 3, y, -3.3}, {28 - i % 2 * 6, 2.6}, GREY);
        if (i < 3) s.Thread({{-21, y + 1, -4}, {-17, y - 3, -4}, {-11, y + 6, -4}}, 1.3f, RED);
    }
    s.Block({0, 85, -4}, {36, 12, 6}, ACCENT);
    s.Hoop(Circle(6, 12), 2.4f, ACCENT, {0, 95, -3});
    for (const float x : {-12, 12}) s.Dot({x, 85, -7.2}, 1.8f, ACCENT_DARK);
}

void SetSquare(Sketch& s) {
    constexpr Vec2 OUTER[] = {{-55, -20}, {55, -20}, {0, 35}}, INNER[] = {{-20, -5}, {20, -5}, {0, 15}};
    Sketch lying, marks;
    // An outline is a single loop and cannot hold a hole, so the frame is made of three four-sided
    // plates between the outer and inner triangles.
    for (int i = 0; i < 3; ++i) lying.Plate({OUTER[i], OUTER[(i + 1) % 3], INNER[(i + 1) % 3], INNER[i]}, 4, MAIN);
    Ticks(marks, {-44, -20, -2.2}, {44, -20, -2.2}, 20, 8, TRIM);
    marks.Thread({{-5, 29, -2}, {0, 24, -2}, {5, 29, -2}}, 0.7f, TRIM);
    lying.AddBothSides(marks);
    lying.Wire({{-13, -8, -1}, {-11, -8, -8}, {11, -8, -8}, {13, -8, -1}}, 2.3f, ACCENT);
    s.AddSideways(lying, 110);
}

void Protractor(Sketch& s) {
    constexpr Vec2 HUB{0, -16};
    Sketch lying, marks;
    // The inner arc runs backwards, from 180 to 0, so that the joined outline goes round the band
    // without crossing itself.
    lying.Plate(Joined(Arc(HUB, {52, 52}, 0, 180, 20), Arc(HUB, {31, 31}, 180, 0, 14)), 4, MAIN);
    lying.Plate(Rectangle({104, 10}), 4, MAIN, {0, -21});
    // The spokes are 32 long and the band's inner edge is 31 from the hub, so they run a little
    // into it.
    for (const float angle : {-45, 0, 45})
        lying.Plate({{-1.5, 0}, {1.5, 0}, {1.5, 32}, {-1.5, 32}}, 3, MAIN, HUB, angle);
    for (int i = 1; i < 24; ++i) {
        // Every third mark, at each 22.5 degrees, is long. Taking half the length off the radius
        // keeps the outer ends on the rim at 52.
        const float length = i % 3 == 0 ? 13 : 7;
        marks.Bar(Vec3(HUB + Polar(52 - length / 2, 7.5f * i), -2.2), {length, 1.2}, TRIM, 7.5f * i);
    }
    Ticks(marks, {-45, -26, -2.2}, {45, -26, -2.2}, 20, 6, TRIM);
    lying.AddBothSides(marks);
    lying.Dish({{0, -3}, {4, -3}, {4, 5}, {7, 6}, {6, 9}, {0, 10}}, ACCENT, HUB);
    s.AddSideways(lying, 104);
}

void Eraser(Sketch& s) {
    s.Block({0, 50}, {48, 100, 22}, ACCENT, 6.5f);
    // The sleeve is 3 larger in width and depth than the rubber, so its front is at -12.5 and the
    // rubber's at -11. That is why the marks on them use different depths.
    s.Block({0, 35}, {51, 70, 25}, MAIN, 1.5f);
    Sketch sleeve;
    sleeve.Print(Rectangle({32, 62}), {0, 35, -12.7});
    for (const float x : {-20.5f, 20.5f}) sleeve.Bar({x, 35, -12.7}, {3.4, 66}, TRIM);
    sleeve.Patch(Curved({{6, 91}, {13, 88}, {17, 92}, {12, 94}}), STEEL, {0, -1, -11.2});
    s.AddBothSides(sleeve);
}

void Magnifier(Sketch& s) {
    s.Turn({{0, 0}, {4, 1}, {6.4, 6}, {6, 20}, {4.2, 40}, {0, 40}}, MAIN);
    s.Turn({{0, 38}, {5.4, 38}, {5.4, 43}, {3, 45}, {3, 54}}, ACCENT);
    // The ring's lowest point is 80 - 26 = 54, where the collar ends, so a change of radius or
    // height has to move both.
    s.Hoop(Circle(26, 32), 3.6f, ACCENT, {0, 80}, 1.4f);
    Sketch lens;
    lens.Print(Circle(25, 24), {0, 80, -1.5});
    s.AddBothSides(lens);
}

void ToolBox(Sketch& s) {
    s.Block({0, 48, 6}, {64, 92, 20}, MAIN_DARK, 1.5f);
    s.Block({0, 48, -3}, {68, 96, 12}, MAIN);
    s.Print(Rectangle({58, 86}), {0, 48, -9.2});
    // The back is at 16, deeper than the front at -9, and carries another picture, so it is turned
    // round by itself instead of using AddBothSides.
    Sketch underside;
    Flower(underside, {0, 48, -16.2}, 18, MAIN, WHITE);
    s.Add(underside, {.turn = {0, 180, 0}});
}

// clang-format off
constexpr Design DESIGNS[] = {
    {25, Notebook,   {{{SKY, STEEL, WHITE},   {PINK, WHITE, WHITE},   {GOLD, BLACK, WHITE}}},  MATT, "racket_notebook"},
    {26, PencilCase, {{{BLUE, WHITE, YELLOW}, {RED, CREAM, SKY},      {GOLD, BROWN, RED}}}},
    {27, Clipboard,  {{{NAVY, STEEL, WHITE},  {RED, STEEL, WHITE},    {GOLD, BLACK, WHITE}}}},
    {29, SetSquare,  {{{ORANGE, WHITE, INK},  {WHITE, RED, NAVY},     {SKY, YELLOW, NAVY}}}},
    {38, Eraser,     {{{GREEN, WHITE, YELLOW}, {RED, BLUSH, WHITE},   {GOLD, BLACK, BLACK}}},  MATT, "racket_eraser"},
    {56, Magnifier,  {{{BLACK, STEEL, WHITE}, {YELLOW, RED, WHITE},   {BROWN, GOLD, WHITE}}},  SATIN, "racket_lens"},
    {58, ToolBox,    {{{GREEN, CREAM, WHITE}, {RED, BLUSH, WHITE},    {GOLD, NAVY, WHITE}}},   MATT, "racket_tool_box"},
    {60, Protractor, {{{YELLOW, RED, INK},    {ICE, BLUE, NAVY},      {0xE8A020, BLACK, WHITE}}}},
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const Design> Stationery() {
    return DESIGNS;
}

}  // namespace brisken::rackets
