/*
 * Draws five musical instruments as rackets, each from a recipe that adds turned solids, plates,
 * wires and flat marks to a Sketch. Recipes build upwards along y, with x across and z through the
 * thickness. Marks wanted on front and back are collected in a smaller Sketch, which AddBothSides
 * then adds to the main one. The table ties each recipe to a racket number and three colour sets;
 * RegisterRacketTemplates reads it through Instruments, and BuildModel runs the recipe later.
 */
#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {
namespace {

void Maracas(Sketch& s) {
    Sketch one;
    one.Turn({{0, 0}, {3.6, 1}, {4.4, 6}, {3, 16}, {2.8, 46}, {5.5, 60}}, WOOD);
    // Arc puts its rings at heights of 24 * sin(15 * i), which are 0, 6.2, 12, 17 and so on. The
    // colour limits sit on those rings, except for 3, which splits the facets next to the middle,
    // so a new radius or step count needs new limits.
    one.Pattern(
        shape::Lathe(Arc({}, {17, 24}, -90, 90, 12), 16),
        [](Vec3 p) {
            // The two triangles of a facet lie at different heights, which makes the zigzag.
            const float height = std::abs(p.y);
            return height < 3 ? ACCENT : height < 6.2f ? Paint(WHITE) : height > 12 && height < 17 ? TRIM : MAIN;
        },
        {.at = {0, 82, 0}});
    s.Add(one, {.at = {-8, 0, -3}, .turn = {0, 0, -15}, .scale = {0.86, 1, 0.86}});
    s.Add(one, {.at = {8, 0, 3}, .turn = {0, 0, 17}, .scale = {0.86, 0.92, 0.86}});
}

void PelletDrum(Sketch& s) {
    s.Band(0, 108, 2.8f, ACCENT);
    s.Band(0, 24, 3.8f, MAIN);
    s.Bead({0, 107}, 3.6f, GOLD);
    s.Dish({{0, -7}, {22, -7}, {24.5, -4}, {24.5, 4}, {22, 7}, {0, 7}}, MAIN, {0, 78});
    Sketch skin;
    skin.Print(Circle(19, 24), {0, 78, -7.2});
    // Twelve studs 30 degrees apart close the ring without a double. They lie 0.3 in front of the
    // drum's face at -7 and the print 0.2, because marks in the same plane would flicker.
    for (int i = 0; i < 12; ++i) skin.Dot(Vec3(Polar(20.6f, 30 * i) + Vec2(0, 78), -7.3), 1.2f, GOLD);
    s.AddBothSides(skin);
    s.Wire({{24, 78}, {30, 75}, {33, 66}}, 0.9f, TRIM);
    s.Bead({33, 63}, 4.6f, TRIM);
    s.Wire({{-24, 78}, {-30, 75}, {-33, 66}}, 0.9f, TRIM);
    s.Bead({-33, 63}, 4.6f, TRIM);
}

void Ukulele(Sketch& s) {
    const Outline body =
        Curved(Mirrored({{0, 0}, {16, 3}, {24, 15}, {21, 28}, {15.5, 36}, {18, 46}, {13, 56}, {0, 59}}));
    s.Plate(body, 11, MAIN_DARK, {0, 0, 1});
    s.Plate(body, 1.5f, MAIN, {0, 0, -5});
    s.Dot({0, 38, -5.9}, 9, TRIM);
    s.Dot({0, 38, -6.1}, 7, INK);
    s.Block({0, 17, -6.5}, {18, 5, 2.5}, ACCENT, 0);
    s.Block({0, 71, -4.5}, {9, 46, 5}, ACCENT, 0);
    s.Slab(Mirrored({{0, 92}, {5, 92}, {7.5, 96}, {7.5, 108}, {0, 110}}), 5, MAIN, {0, 0, -3.5});
    for (int fret = 0; fret < 7; ++fret) s.Bar({0, 54 + 6 * fret, -7.2}, {9, 0.9}, GOLD);
    // The strings draw together towards the head: the outer pair starts at ±4.5 over the bridge
    // and ends at ±3.
    for (const float x : {-3, -1, 1, 3}) s.Thread({{x * 1.5, 17, -8}, {x, 98, -7.5}}, 0.35f, WHITE);
    for (const At& peg : {At(-10, 98), At(10, 98), At(-10, 105), At(10, 105)})
        s.Bead(peg + At(0, 0, -3.5), 2.5f, WHITE);
    Flower(s, {13, 11, -5.9}, 6, TRIM, YELLOW);
}

void Recorder(Sketch& s) {
    s.Turn({{0, 2}, {6, 0}, {9.4, 0}, {9, 3}, {6, 9}, {5.6, 14}, {7.6, 16}, {7.6, 20}, {5.6, 22}}, ACCENT);
    // Each turned piece starts a little below the end of the last, here 21 against 22, so that no
    // gap shows at the joint.
    s.Turn({{5.6, 21}, {6.4, 74}}, MAIN);
    s.Turn({{6.4, 71}, {8.6, 73}, {8.6, 77}, {7, 79}}, ACCENT);
    s.Turn({{7, 78}, {7.4, 96}}, MAIN);
    s.Turn({{7.4, 95}, {9, 97}, {8.4, 101}}, ACCENT);
    s.Solid(shape::Extrude({{-8, 100}, {8, 100}, {7, 103}, {-2, 106}, {-4, 111}, {-7.5, 111}}, 14, 2.5f), ACCENT,
            {.turn = {0, -90, 0}});
    Sketch holes;
    holes.Bar({0, 91, -7.5}, {6, 3.4}, INK);
    holes.Patch({{-3, 89.3}, {-3.6, 82}, {3.6, 82}, {3, 89.3}}, MAIN_DARK, {0, 0, -7.5});
    // The last hole is at 28 + 37 = 65, where the tube has widened to about 6.26, so -6.3 still
    // clears it.
    for (int hole = 0; hole < 6; ++hole) holes.Dot({0, 28 + 7.4 * hole, -6.3}, 2.2f, TRIM);
    s.AddBothSides(holes);
}

void Tambourine(Sketch& s) {
    constexpr Vec2 MIDDLE{0, 54};
    // The profile returns to its first point without touching the axis, which leaves the ring open
    // in the middle.
    s.Dish({{31, -6}, {36.5, -6}, {36.5, 6}, {31, 6}, {31, -6}}, MAIN, MIDDLE);
    Sketch skin;
    skin.Dot(Vec3(MIDDLE, -3), 31.6f, CREAM);
    skin.Patch(shape::Star(5, 17, 8), ACCENT, Vec3(MIDDLE, -3.3));
    s.AddBothSides(skin);
    for (int i = 0; i < 7; ++i) {
        // Seven places from -45 to 225 degrees leave 270 free for the ribbon at the bottom.
        const Vec2 at = MIDDLE + Polar(39, -45 + 45 * i);
        for (const float z : {-2.4f, 2.4f}) s.Plate(Circle(7.5f, 12), 1.4f, TRIM, Vec3(at, z));
        s.Dot(Vec3(MIDDLE + Polar(33.5f, -45 + 45 * i), -6.3), 1.5f, TRIM);
    }
    Ribbon(s, {0, 17, -4}, 34, ACCENT);
}

// clang-format off
constexpr Design DESIGNS[] = {
    {10, Maracas,    {{{RED, YELLOW, GREEN},   {GREEN, RED, YELLOW},     {GOLD, BLUE, RED}}},    SATIN},
    {12, PelletDrum, {{{RED, BLACK, YELLOW},   {WHITE, WOOD, RED},       {GOLD, WINE, GREEN}}},  MATT, "racket_drum"},
    {15, Ukulele,    {{{WOOD, BROWN, RED},     {0xA85430, INK, CREAM},   {YELLOW, NAVY, SKY}}}},
    {52, Recorder,   {{{0x5A3826, CREAM, WOOD}, {WHITE, SKY, NAVY},      {0xC88040, GOLD, INK}}}, SATIN},
    {53, Tambourine, {{{RED, BLUE, STEEL},     {SKY, PINK, STEEL},       {BROWN, RED, GOLD}}},   SATIN},
};
// clang-format on

}  // namespace

// RegisterRacketTemplates keeps references to these rows in the builders it registers, so the
// table must have static storage.
std::span<const Design> Instruments() {
    return DESIGNS;
}

}  // namespace brisken::rackets
