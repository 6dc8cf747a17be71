/*
 * Draws school things as rackets: bags, shoes, cleaning tools and classroom objects. The shoes
 * share helpers: Sole gives the outline, Tread marks its underside at z = 11, and Upper arches
 * over its front from z = 6. Where a part needs two turns, or a whole object is tilted, it is
 * drawn in a Sketch of its own and added turned. Layers are kept apart by small steps in z, so a
 * thicker body means moving the marks in front of it.
 */
#include <algorithm>

#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {
namespace {

void Satchel(Sketch& s) {
    s.Block({0, 32}, {78, 64, 18}, MAIN_DARK, 5);
    // The flap is 21 deep around a body of 18, so it stands out by 1.5 at front and back.
    s.Slab(Mirrored({{0, 26}, {31, 26}, {37, 29}, {40, 35}, {40, 66}, {0, 66}}), 21, MAIN);
    s.Wire({{-15, 64}, {-14, 77}, {0, 83}, {14, 77}, {15, 64}}, 3.2f, TRIM);
    Sketch half, front;
    half.Block({23, 40, -10.5}, {8, 50, 3}, TRIM, 0);
    half.Hoop(Rectangle({10, 9}), 1.3f, ACCENT, {23, 26, -12.5});
    // The strap and buckle are mirrored into `front` first, so that AddBothSides repeats the whole
    // pair with the clasp and flower.
    front.AddBothHalves(half);
    front.Block({0, 29, -11}, {13, 14, 4}, ACCENT);
    front.Dot({0, 29, -13.2}, 2, INK);
    Flower(front, {0, 50, -10.7}, 7, ACCENT, TRIM);
    s.AddBothSides(front);
}

// The half of a turned shape that arches over a sole.
void Upper(Sketch& s, const Outline& profile, Paint paint, float depth) {
    Mesh arch = shape::Lathe(profile, 16);
    // Pressing the rear half onto the axis plane leaves a dome with a flat back. That back is
    // placed at z = 6, inside a sole that spans 5 to 11, and stays hidden.
    for (Mesh::Vertex& vertex : arch.vertices) vertex.position.z = std::min(vertex.position.z, 0.f);
    s.Solid(arch, paint, {.at = {0, 0, 6}, .scale = {1, 1, depth}});
}

Outline Sole() {
    return Curved(Mirrored({{0, 0}, {13, 4}, {18, 18}, {18, 42}, {23, 70}, {21, 93}, {12, 106}, {0, 110}}), 2);
}

void Tread(Sketch& s, Paint paint) {
    for (int i = 0; i < 8; ++i)
        s.Thread({{-12, 14 + 11 * i, 11}, {0, 18 + 11 * i, 11}, {12, 14 + 11 * i, 11}}, 1.2f, paint);
}

void IndoorShoe(Sketch& s) {
    s.Slab(Sole(), 6, MAIN, {0, 0, 8});
    Tread(s, MAIN_DARK);
    s.Patch(shape::RoundedRect({30, 62}, 14), TRIM, {0, 36, 4.7});
    // Down the left side, round the heel through 270 degrees and up the right side. The line stays
    // open at the top, where the upper takes over.
    const Outline heel =
        Joined(Joined({{-19, 66}, {-16, 42}}, Arc({0, 18}, {15.5, 15}, 180, 360, 8)), {{16, 42}, {19, 66}});
    // Stretching the tube 4.2 times in z turns it into a wall reaching 8.4 either way from -1. Its
    // lower edge at 7.4 is therefore sunk in the sole.
    s.Solid(shape::Tube(shape::InPlaneXY(heel), 2), ACCENT, {.at = {0, 0, -1}, .scale = {1, 1, 4.2}});
    Upper(s, {{0, 66}, {20, 62}}, TRIM_DARK, 0.9f);
    Upper(s, {{20, 62}, {21.6, 72}, {21, 88}}, ACCENT, 0.9f);
    Upper(s, {{21.4, 87}, {19.5, 95}, {12, 105}, {0, 109}}, MAIN, 0.9f);
    const Outline strap = Arc({}, {17, 11}, 0, 180, 8);
    // The arch is drawn flat and then stood up over the foot by the quarter turn. The stretch in z
    // becomes the strap's width along the shoe.
    s.Solid(shape::Tube(shape::InPlaneXY(strap), 1.3f), MAIN,
            {.at = {0, 44, -4}, .turn = {-90, 0, 0}, .scale = {1, 1, 4.5}});
    // The toe's radius here is about 21.45, so its front is at 6 - 21.45 * 0.9 = -13.3, just
    // behind the print.
    s.Print(Rectangle({20, 10}), {0, 76, -13.6}, ACCENT);
}

void Slipper(Sketch& s) {
    s.Slab(Sole(), 6, ACCENT, {0, 0, 8});
    s.Hoop(Sole(), 2.4f, MAIN, {0, 0, 6});
    Tread(s, ACCENT_DARK);
    // The first bar is shorter because the sole narrows at the heel.
    for (int i = 0; i < 5; ++i) s.Bar({0, 12 + 9 * i, 4.8}, {i == 0 ? 26 : 32, 3.4}, MAIN);
    Upper(s, {{0, 64}, {21, 58}}, INK, 0.9f);
    Upper(s, {{21, 58}, {23, 72}, {21, 93}, {12, 105}, {0, 109}}, MAIN, 0.9f);
    const Outline cuff = Arc({}, {20, 18}, 0, 180, 8);
    s.Solid(shape::Tube(shape::InPlaneXY(cuff), 3.6f), WHITE, {.at = {0, 58, 5}, .turn = {-90, 0, 0}});
    Ribbon(s, {0, 82, -15}, 24, TRIM);
}

void BoardDuster(Sketch& s) {
    Sketch duster;
    // The quarter turn lays the outline's height along z, so the pad ends at 6 + 11 = 17, where
    // the ribs run.
    duster.Solid(shape::Extrude(shape::RoundedRect({42, 22}, 6), 100, 3), ACCENT,
                 {.at = {0, 50, 6}, .turn = {90, 0, 0}});
    for (int i = -3; i <= 3; ++i) duster.Thread({{4.4 * i, 1, 17}, {4.4 * i, 99, 17}}, 0.8f, ACCENT_DARK);
    for (const float x : {-21, 21}) {
        for (const float z : {1, 5, 9}) duster.Thread({{x, 1, z}, {x, 99, z}}, 0.8f, GREY);
    }
    duster.Block({0, 50, -7}, {45, 103, 9}, MAIN, 3);
    const Outline strap = Arc({}, {23, 15}, -10, 190, 8);
    duster.Solid(shape::Tube(shape::InPlaneXY(strap), 1.3f), TRIM,
                 {.at = {0, 50, -9}, .turn = {-90, 0, 0}, .scale = {1, 1, 7}});
    duster.Print(Rectangle({28, 14}), {0, 84, -11.7});
    // Tipped, to show the corduroy.
    s.Add(duster, {.turn = {0, -22, 0}});
    // The third number is a puff's radius, not its depth, which is 10 for all. They are added
    // after the tilt and so stay upright.
    for (const Vec3& puff :
         {Vec3(-27, 80, 8), Vec3(-33, 72, 6), Vec3(-26, 68, 6.5), Vec3(-28, 24, 5.5), Vec3(-25, 31, 4.5)}) {
        s.Bead({puff.x, puff.y, 10}, puff.z, WHITE);
    }
}

void Broom(Sketch& s) {
    s.Band(0, 64, 3, MAIN);
    for (const float y : {0, 18, 36}) s.Band(y, y + 2, 3.8f, MAIN_DARK);
    for (int i = -3; i <= 3; ++i) {
        Sketch tuft;
        // In C++ the remainder keeps its sign, so odd tufts on the left peak at 58, those on the
        // right at 54 and even ones at 56. The ends look uneven, and odd tufts are also darker.
        tuft.Turn({{2.5, 0}, {4.6, 24}, {6, 50}, {3, 56 - i % 2 * 2}, {0, 52}},
                  i % 2 ? Paint::Palette(1, 0.88f) : ACCENT);
        // Each tuft leans 7.5 degrees more than its neighbour, up to 22.5 at the edges. The
        // bindings below widen from 14 to 32 to follow this fan.
        s.Add(tuft, {.at = {0.8 * i, 55, 0}, .turn = {0, 0, -7.5 * i}});
    }
    s.Block({0, 57}, {14, 8, 9}, TRIM, 3);
    s.Block({0, 70}, {26, 4, 10}, TRIM);
    s.Block({0, 77}, {32, 4, 11}, TRIM);
}

void Dustpan(Sketch& s) {
    s.Slab(shape::RoundedRect({11, 38}, 4), 7, MAIN, {0, 28, -4});
    s.Hoop(Circle(5, 12), 2.4f, MAIN, {0, 7, -4});
    s.Plate(Mirrored({{0, 44}, {22, 44}, {32, 102}, {0, 102}}), 2.5f, MAIN_DARK, {0, 0, 6});
    s.Block({0, 105, 6}, {66, 7, 3}, ACCENT, 1);
    s.Block({0, 50, -2}, {49, 16, 18}, MAIN, 4);
    Sketch wall;
    wall.Solid(shape::Extrude({{-7, 0}, {11, 0}, {9, 22}, {-4, 56}, {-7, 56}}, 3), MAIN, {.turn = {0, 90, 0}});
    Sketch side;
    // The tray's edge goes from {22, 44} to {32, 102}, a slope of 10 in 58 or 9.8 degrees, and the
    // wall leans by the same. The turn that stands it up has to come first, hence the separate
    // Sketch.
    side.Add(wall, {.at = {22.5, 47, 0}, .turn = {0, 0, -9.8}});
    s.AddBothHalves(side);
    for (const float x : {-12, 0, 12}) s.Bar({x * 1.1, 82, 4.5}, {1.6, 28}, MAIN, -x / 3);
    Flower(s, {0, 50, -11.2}, 5, WHITE, ACCENT);
}

void MeasuringCylinder(Sketch& s) {
    s.Solid(shape::Cylinder(22, 5, 6), ACCENT, {.at = {0, 2.5, 0}});
    s.Turn({{15, 5}, {12, 10}}, ICE);
    s.Turn({{12, 10}, {12, 72}}, MAIN);
    s.Turn({{12, 72}, {12, 104}, {14.5, 109}, {11.5, 109}, {10, 100}, {0, 100}}, ICE);
    s.Slab({{-10, 100}, {-20, 110}, {-10, 109}}, 7, ICE);
    Sketch glass;
    for (int i = 0; i <= 15; ++i) {
        // Every fifth mark is long and starts at 247.5 degrees, the others at 270, straight in
        // front. All end at 315. The radius of 12.1 lies just outside the glass at 12.
        const Outline mark = Arc({}, {12.1, 12.1}, i % 5 ? 270 : 247.5, 315, 3);
        Sketch::Path line;
        // The arc's y becomes depth, which wraps the mark around the cylinder at its own height.
        for (const Vec2& point : mark) line.emplace_back(point.x, 20 + 5 * i, point.y);
        // The filling ends at 72. Mark 10 at height 70 is still white against it, while mark 11 at
        // 75 is dark against the pale glass.
        glass.Thread(line, 0.65f, i > 10 ? NAVY : WHITE);
    }
    glass.Thread({{-8, 16, -9}, {-8, 98, -9}}, 1.2f, WHITE);
    s.AddBothSides(glass);
}

void Portrait(Sketch& s) {
    s.Block({0, 47, 1}, {66, 86, 5}, ACCENT, 0);
    s.Print(Rectangle({60, 80}), {0, 47, -1.8});
    Sketch corner;
    corner.Block({33, 0}, {9, 90, 9}, MAIN, 3);
    // With the shift of 48 below, the stars land at 6 and 90, the heights of the two cross rails.
    for (const float y : {-42, 42}) corner.Slab(shape::Star(6, 8.5f, 6), 11, MAIN, {32, y});
    s.AddBothHalves(corner, {0, 48});
    for (const float y : {6, 90}) s.Block({0, y}, {66, 9, 9}, MAIN, 3);
    s.Block({0, 6, -4.5}, {24, 6, 2}, TRIM, 0);
    // The cord hangs at z = 4, behind the backing's rear face at 3.5.
    s.Thread({{-20, 60, 4}, {0, 80, 4}, {20, 60, 4}}, 0.8f, CREAM);
}

void Flask(Sketch& s) {
    s.Turn({{0, 0}, {16, 0}, {18.6, 3}, {18.6, 10}, {17, 10}}, ACCENT);
    s.Turn({{18, 10}, {18, 76}}, MAIN);
    // The label's radius of 18.2 is slightly more than the body's 18, so it wraps around the
    // outside.
    s.Label(27, 60, 18.2f);
    // The steel band covers the joint between the body, which ends at 76, and the cup, which
    // starts at 81.
    s.Band(74, 81, 19, STEEL);
    s.Turn({{0, 81}, {18.4, 81}, {17, 101}, {14, 106}, {0, 106}}, ACCENT);
    s.Wire({{16, 99}, {25, 98}, {26, 89}, {17, 86}}, 2.2f, ACCENT);
    s.Wire({{-18, 76}, {-29, 68}, {-33, 44}, {-28, 22}, {-18, 16}}, 2, TRIM);
    s.Block({-33, 46}, {7, 9, 6}, BLACK, 1);
}

// clang-format off
constexpr Design DESIGNS[] = {
    {17, Satchel,           {{{0x3C58B0, STEEL, BLACK},  {CREAM, GOLD, BROWN},  {0xD8902C, YELLOW, INK}}}, SATIN},
    {23, IndoorShoe,        {{{GREEN, WHITE, STEEL}, {PINK, WHITE, STEEL},  {FOREST, YELLOW, WOOD}}},  MATT, "racket_class_tag"},
    {24, Slipper,           {{{YELLOW, CREAM, ORANGE}, {RED, BLUSH, WHITE}, {BLUE, ICE, YELLOW}}}},
    {28, BoardDuster,       {{{YELLOW, NAVY, BLACK}, {SKY, WINE, NAVY},     {GREEN, BLACK, CREAM}}},   MATT, "racket_class_tag"},
    {30, Broom,             {{{LIME, 0xF0C870, RED}, {WOOD, BROWN, BLUE},   {WINE, GOLD, BLACK}}}},
    {31, Dustpan,           {{{ORANGE, BLACK, WHITE}, {PINK, WHITE, WHITE}, {LILAC, GOLD, WHITE}}}},
    {54, MeasuringCylinder, {{{RED, BLUE, WHITE},    {GREEN, WHITE, WHITE}, {GOLD, BLACK, WHITE}}},    SATIN},
    {59, Portrait,          {{{BROWN, WOOD, GOLD},   {STEEL, NAVY, WINE},   {GOLD, WINE, WHITE}}},     MATT, "racket_portrait"},
    {61, Flask,             {{{SKY, BLUE, YELLOW},   {RED, WHITE, NAVY},    {GOLD, BLACK, RED}}},      SATIN, "racket_flask"},
};
// clang-format on

}  // namespace

std::span<const Design> SchoolThings() {
    return DESIGNS;
}

}  // namespace brisken::rackets
