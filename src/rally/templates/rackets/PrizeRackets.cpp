/*
 * Draws the prize rackets on a common base. PrizeFrame lays down the shaft and the strung oval
 * around MIDDLE, and each recipe then adds its emblem on the strings and its ornaments along the
 * rim; Rainbow alone builds a smaller head of its own. OnRim gives the places on the rim, so
 * ornaments follow MIDDLE and RADII, while those written as plain coordinates have to be moved by
 * hand.
 */
#include "rally/templates/rackets/Parts.h"

// The rewards for wins: one slim racket, dressed more grandly the harder it is to earn.
namespace brisken::rackets {
namespace {

constexpr Vec2 MIDDLE{0, 77};
constexpr Vec2 RADII{22.5, 26};

// `beyond` is added to both radii. OnRim(90) is the tip {0, 103}, and OnRim(0, 1) is {23.5, 77}.
At OnRim(float angle, float beyond = 0) {
    return MIDDLE + (RADII + beyond) * Polar(1, angle);
}

void PrizeFrame(Sketch& s) {
    // The oval's lowest point is at 77 - 26 = 51, so a shaft up to 52 ends inside the frame.
    Shaft(s, 52);
    Head(s, Moved(shape::Ellipse(RADII, 24), MIDDLE), MAIN, 3.2f);
}

void Laurel(Sketch& s, int leaves, Paint paint) {
    Sketch branch;
    for (int i = 0; i < leaves; ++i) {
        // Leaves climb the right side from -72 degrees in steps of 22: three end at -28, six at 38
        // and seven at 60. A ninth would stand at 104, past the top and into the mirrored half.
        const float angle = -72 + 22.f * i;
        // Turned by the full angle, a leaf would run along the rim; 38 less leans it outwards. The
        // small step in z keeps overlapping leaves out of one plane.
        branch.Plate(Leaf(16, 8), 2, paint, OnRim(angle, 1) + At(0, 0, 0.3 * i - 1), angle - 38);
    }
    s.AddBothHalves(branch);
}

void Green(Sketch& s) {
    PrizeFrame(s);
    for (int i = 0; i < 4; ++i) {
        // A heart 14 wide has its tip 6.7 below its origin. Placed 7.4 out and turned to match,
        // the four tips nearly meet in the middle, like a clover.
        s.Plate(Heart(14), 2, ACCENT, MIDDLE + Polar(7.4f, 45 + 90 * i), 90.f * i - 45);
    }
    Sketch sprouts;
    sprouts.Slab(Leaf(21, 12), 2.5f, ACCENT, {0, 38}, -62);
    sprouts.Slab(Leaf(13, 8), 2.5f, ACCENT, {0, 102}, -52);
    s.AddBothHalves(sprouts);
}

void Blue(Sketch& s) {
    PrizeFrame(s);
    // The arc runs from the upper left under the drop to 390, which is 30 degrees on the right.
    // The single point at {0, 16} closes it into a peak.
    s.Slab(Joined(Arc({0, -4}, {10, 10}, 150, 390, 10), {{0, 16}}), 3, ACCENT, MIDDLE);
    Sketch splash;
    splash.Slab(Curved({{1, 38}, {14, 41}, {27, 52}, {30, 63}, {24, 58}, {19, 58}, {10, 50}, {1, 48}}, 2), 3, ACCENT);
    splash.Bead({30, 72}, 3.2f, ACCENT);
    s.AddBothHalves(splash);
    s.Bead({0, 106}, 4, ACCENT);
}

void Red(Sketch& s) {
    PrizeFrame(s);
    const Outline flame = Curved({{0, -8}, {7, -4}, {7, 5}, {3, 3}, {1, 14}, {-4, 6}, {-7, -2}}, 2);
    Sketch fire;
    for (const float angle : {-35, -2, 30, 60})
        fire.Plate(flame, 2 + angle / 60, ACCENT, OnRim(angle, 4), angle * 0.4f - 48);
    s.AddBothHalves(fire);
    s.Solid(shape::Extrude(flame, 2), ACCENT, {.at = {0, 74, 0}, .scale = {1.4, 1.4, 1}});
    // The inner flame is 3 thick inside one of 2, so it shows on both faces.
    s.Solid(shape::Extrude(flame, 3), YELLOW, {.at = {0, 70, 0}, .scale = {0.7, 0.7, 1}, .outlined = false});
}

void Yellow(Sketch& s) {
    PrizeFrame(s);
    s.Slab(Bolt(36), 3, MAIN, MIDDLE);
    Sketch sparks;
    sparks.Plate(Bolt(22), 3, ACCENT, OnRim(52, 10), -22);
    sparks.Plate(Bolt(20), 3, ACCENT, OnRim(-8, 9), -62);
    s.AddBothHalves(sparks);
    Gem(s, {0, 50}, 6, ACCENT);
}

void Purple(Sketch& s) {
    PrizeFrame(s);
    // The outer arc runs anticlockwise and the inner one back clockwise, which makes one closed
    // crescent. The inner circle is shifted right by 5, so the two meet in narrow horns.
    s.Plate(Joined(Arc({}, {14, 14}, 60, 320, 12), Arc({5, 1}, {10, 10}, 295, 85, 8)), 3, ACCENT, MIDDLE);
    s.Plate(shape::Star(5, 5, 2.4f), 3, ACCENT, MIDDLE + Vec2(7, 1));
    // Five stars 60 degrees apart leave the bottom free for the shaft. At 8 thick they stand out
    // on both sides of a frame 6.4 across.
    for (const float angle : {-30, 30, 90, 150, 210}) s.Plate(shape::Star(4, 8, 3.2f), 8, ACCENT, OnRim(angle));
    Gem(s, {0, 49}, 7, LILAC);
}

void Rainbow(Sketch& s) {
    constexpr uint32_t BANDS[] = {PURPLE, BLUE, GREEN, YELLOW, ORANGE, RED};
    Shaft(s, 54);
    Head(s, Moved(shape::Ellipse({17, 22}, 18), {0, 74}), MAIN, 2.6f);
    Vec2 inner{17, 21};
    for (const uint32_t band : BANDS) {
        // Out along the outer arc and back along the inner one gives a closed band. Its outer
        // radii are the next band's inner ones, so they touch without gaps, from 17 across at the
        // first to 32 at the last.
        const Outline arch = Joined(Arc({}, inner + 2.5f, -10, 190, 12), Arc({}, inner, 190, -10, 12));
        // Only the outermost band is outlined, which keeps lines out from between the colours.
        s.Solid(shape::Extrude(arch, 6), band, {.at = {0, 74, 0}, .outlined = band == RED});
        inner += 2.5f;
    }
    Sketch cloud;
    cloud.Bead({24, 68}, 7.5f, MAIN);
    cloud.Bead({32, 66}, 5, MAIN);
    cloud.Bead({17, 64}, 5, MAIN);
    s.AddBothHalves(cloud);
}

void Medal(Sketch& s, At at) {
    s.Dish({{0, -4}, {9, -4}, {9, 4}, {7.4, 4}, {7, 3}, {0, 3}}, MAIN, at);
    // The star is 9 deep against the disc's 8, so it stands out by 0.5 on either side.
    s.Solid(shape::Extrude(shape::Star(5, 6.5f, 3), 9), ACCENT, {.at = at, .outlined = false});
}

void Bronze(Sketch& s) {
    PrizeFrame(s);
    // Three leaves stop at -28 degrees, which leaves the upper rim to the studs from 18 on.
    Laurel(s, 3, MAIN);
    for (const float angle : {18, 54, 90, 126, 162}) s.Bead(OnRim(angle), 4.6f, ACCENT);
    Sketch tail;
    tail.Plate({{0, 48}, {7, 30}, {10, 35}, {15, 34}, {7, 50}}, 2, TRIM);
    s.AddBothHalves(tail);
    Medal(s, {0, 50});
    s.Plate(shape::Star(5, 10, 4.6f), 3, MAIN, MIDDLE);
}

void Silver(Sketch& s) {
    PrizeFrame(s);
    Laurel(s, 7, MAIN);
    Medal(s, {0, 50});
    Gem(s, {0, 103}, 6.5f, ACCENT);
    for (const float y : {-8, 8}) s.Plate(shape::Star(5, 8.5f, 4), 3, MAIN, MIDDLE + Vec2(0, y));
}

void Gold(Sketch& s) {
    PrizeFrame(s);
    Laurel(s, 6, MAIN);
    Medal(s, {0, 49});
    s.Slab(Mirrored({{0, 97}, {12, 97}, {17, 111}, {7, 105}, {0, 113}}), 9, MAIN);
    // The beads sit on the crown's three points and must move with its outline.
    for (const At& tip : {At(-17, 111), At(0, 113), At(17, 111)}) s.Bead(tip, 2.6f, ACCENT);
    s.Plate(shape::Star(8, 15, 9), 3, MAIN, MIDDLE);
    Gem(s, MIDDLE, 7, ACCENT);
}

void Angel(Sketch& s) {
    PrizeFrame(s);
    s.AddBothHalves(Wing(25, MAIN), {21, 70});
    s.Solid(shape::Torus(12, 1.8f), ACCENT, {.at = {0, 109, 0}, .turn = {-22, 0, 0}});
    s.Slab(Heart(15), 8, ACCENT, {0, 50});
}

void Imp(Sketch& s) {
    PrizeFrame(s);
    Sketch half;
    half.Plate({{20, 72}, {29, 88}, {43, 82}, {45, 66}, {39, 70}, {35, 61}, {29, 66}, {23, 58}, {18, 62}}, 2.5f, MAIN);
    half.Slab({{8, 100}, {16, 94}, {21, 102}, {19, 112}, {15, 104}}, 5, ACCENT);
    half.Plate({{4, 77}, {15, 85}, {13, 76}, {8, 74}}, 2, ACCENT);
    s.AddBothHalves(half);
    Gem(s, {0, 50}, 7, ACCENT);
}

constexpr uint32_t BRONZE = 0xCE8248, COPPER = 0xE06E48, OLD_BRONZE = 0x96703E, SILVER = 0xDCE4EE;

// clang-format off
constexpr Design DESIGNS[] = {
    {41, Green,   {{{GREEN, LIME, WHITE},     {FOREST, MINT, BLACK},     {LIME, GOLD, FOREST}}},      SATIN},
    {42, Blue,    {{{BLUE, SKY, WHITE},       {NAVY, MINT, BLACK},       {SKY, GOLD, NAVY}}},         SATIN},
    {43, Red,     {{{RED, ORANGE, WHITE},     {WINE, SKY, BLACK},        {0xFF5A48, GOLD, WINE}}},    SATIN},
    {44, Yellow,  {{{YELLOW, ORANGE, BLACK},  {0xFFF27A, SKY, WHITE},    {GOLD, BLACK, RED}}},        SATIN},
    {45, Purple,  {{{PURPLE, YELLOW, BLACK},  {LILAC, PINK, WHITE},      {0x5A2E9C, MINT, GOLD}}},    SHINY},
    {46, Rainbow, {{{WHITE, YELLOW, SKY},     {BLUSH, MINT, PINK},       {NAVY, GOLD, PURPLE}}},      SATIN},
    {47, Bronze,  {{{BRONZE, CREAM, FOREST},  {COPPER, YELLOW, NAVY},    {OLD_BRONZE, MINT, WINE}}},  SHINY},
    {48, Silver,  {{{SILVER, BLUE, NAVY},     {0xF2DCE6, RED, WINE},     {0xA4B0C0, GREEN, BLACK}}},  SHINY},
    {49, Gold,    {{{GOLD, RED, WINE},        {0xFFE680, BLUE, WHITE},   {0xFFA23A, GREEN, BLACK}}},  SHINY},
    {50, Angel,   {{{WHITE, GOLD, WHITE},     {ICE, BLUE, SKY},          {0xFFEAF2, PINK, PINK}}},    SATIN},
    {51, Imp,     {{{BLACK, PURPLE, BLACK},   {0x40303A, RED, WINE},     {0x2C3044, GOLD, GOLD}}},    SHINY},
};
// clang-format on

}  // namespace

// Rows are found by the number in their first column, not by their place in the table. The first
// colour set of a row is the one the model starts with.
std::span<const Design> PrizeRackets() {
    return DESIGNS;
}

}  // namespace brisken::rackets
