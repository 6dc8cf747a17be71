/*
 * Draws toys, sports gear and a doll as rackets. Each recipe layers parts by depth: the bulk goes
 * in first around z = 0, and details follow slightly in front of its surface at negative z.
 * Symmetrical parts are drawn once for the right and given to AddBothHalves, and details for front
 * and back go through AddBothSides. Positions are tied to the size of the solid beneath, so a
 * changed radius usually means moving the marks on it too.
 */
#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {
namespace {

void BoxingGlove(Sketch& s) {
    s.Turn({{0, 2}, {17, 0}, {20, 3}, {19, 26}, {17, 32}}, MAIN, 0.8f);
    // Slightly wider and deeper than the cuff at these heights, so the band stands out from it
    // instead of vanishing inside.
    s.Turn({{20.2, 8}, {20.6, 9}, {20.2, 22}, {19, 23}}, ACCENT, 0.82f);
    s.Turn({{16, 28}, {23, 38}, {28, 56}, {31, 76}, {29, 92}, {21, 102}, {10, 106}, {0, 107}}, MAIN, 0.72f);
    s.Rod({-18, 46, -8}, {-31, 68, -9}, 11, MAIN);
    Sketch side;
    // At this height the glove is 31 * 0.72 = 22.3 deep. The star reaches from -19.5 to -23.5, so
    // its back is sunk in and its front stands out.
    side.Slab(shape::Star(5, 14, 7), 4, ACCENT, {3, 76, -21.5}, -8);
    for (const float y : {11, 17}) {
        side.Thread({{-6, y, -16.6}, {6, y + 4, -16.6}}, 0.9f, TRIM);
        side.Thread({{6, y, -16.6}, {-6, y + 4, -16.6}}, 0.9f, TRIM);
    }
    s.AddBothSides(side);
}

void Hinata(Sketch& s) {
    constexpr uint32_t HAIR = 0xB5652B;
    // Two areas of the same print. They don't overlap: the tag ends at 0.22 and the face begins at
    // 0.25.
    constexpr Rect FACE{0, 0.25f, 1, 0.75f}, NAME_TAG{0.25f, 0, 0.5f, 0.22f};
    Sketch half;
    half.Ball({6.5, 3.5, -1.5}, {5.6, 3.8, 7}, TRIM);
    half.Rod({6, 8}, {6, 18}, 3.6f, SKIN);
    half.Block({6.2, 22}, {12.4, 11, 15}, ACCENT, 0);
    half.Rod({11, 45}, {16, 42}, 4.2f, MAIN);
    half.Rod({16, 42}, {25, 46}, 3, SKIN);
    half.Ball({33, 77, 4}, {8, 20, 7}, HAIR, 8);
    half.Bead({26, 95, -3}, 4, TRIM);
    half.Ball({23.5, 72, -7}, {4.5, 17, 7}, HAIR, -4);
    s.AddBothHalves(half);
    s.Block({0, 38}, {25, 26, 17}, MAIN, 4);
    s.Print(Rectangle({18, 10}), {0, 38, -8.7}, colors::WHITE, NAME_TAG);
    // Lit as if it were flat, which keeps the shade off her cheeks.
    Mesh face = shape::Sphere(1, 18);
    for (Mesh::Vertex& vertex : face.vertices) {
        // Bends the normals of the front towards one direction. A cheek's (0.8, 0, -0.6) becomes
        // about (0.21, 0.26, -0.94), so it is lit almost like the nose. The rest of the sphere
        // keeps its round shading.
        if (vertex.normal.z < -0.1f) vertex.normal = math::Normalized(vertex.normal + Vec3(0, 1, -3));
    }
    s.PrintedSolid(face, {.at = {0, 74, -3}, .scale = {25, 24, 18}}, FACE);
    // The hair is wider than the face but set further back. Its front is at 3 - 20.5 = -17.5 and
    // the face's at -21, so the face shows through and the hair frames it.
    s.Ball({0, 79, 3}, {28, 26, 20.5}, HAIR);
    s.Wire({{0, 103}, {1, 108}, {6, 110}}, 1.5f, HAIR);
}

void Hand(Sketch& s) {
    Grip(s);
    s.Turn({{0, 31}, {12, 31}, {14.5, 34}, {14.5, 39}, {12, 42}, {0, 42}}, ACCENT, 0.65f);
    s.Ball({0, 61}, {22, 23, 9}, MAIN);
    s.Rod({-13, 54}, {-30, 68}, 6.2f, MAIN);
    s.Rod({-12, 70}, {-18, 97}, 5.8f, MAIN);
    s.Rod({-2, 72}, {-3, 104}, 5.8f, MAIN);
    s.Rod({8, 71}, {12, 100}, 5.8f, MAIN);
    s.Rod({15, 64}, {25, 87}, 5.2f, MAIN);
    Sketch creases;
    // The creases follow the bulge of the palm. At {-4, 62} the palm is about 8.8 deep and the
    // crease lies at -9; nearer the edge, at {-12, 67}, it is 7.2 against -7.4.
    creases.Thread({{-12, 67, -7.4}, {-4, 62, -9}, {-2, 52, -8.4}}, 0.7f, MAIN_DARK);
    creases.Thread({{-3, 70, -8.3}, {6, 66, -8.6}, {14, 65, -7}}, 0.7f, MAIN_DARK);
    s.AddBothSides(creases);
}

void CatPaw(Sketch& s) {
    Outline leg{{0, 0}, {7, 1}};
    // The leg has a ring every 6 units from 5 to 65, widening from 10.5 to 16.5. The stripes below
    // divide by the same 5 and 6, so their edges fall on rings: 11 to 17, 29 to 35 and 47 to 53.
    for (int i = 0; i <= 10; ++i) leg.emplace_back(10.5 + 0.06 * i * i, 5 + 6 * i);
    s.Pattern(shape::Lathe(leg, 12),
              [](Vec3 p) { return p.y > 5 && static_cast<int>((p.y - 5) / 6) % 3 == 1 ? ACCENT : MAIN; },
              {.scale = {1, 1, 0.7}});
    s.Ball({0, 77}, {26, 23, 12}, MAIN);
    Sketch pads;
    for (const At& toe : {At(-21, 89), At(-8, 99), At(8, 99), At(21, 89)}) {
        // The toe's x also serves as its angle, so the outer toes lean outwards by 21 degrees and
        // the inner ones by 8.
        s.Ball(toe, {9.5, 11, 9.5}, MAIN, -toe.x);
        // Each pad is drawn 6% towards the middle, from 21 to 19.74 for an outer toe.
        pads.Ball(toe + At(-toe.x * 0.06, -1, -8), {5, 6.2, 3}, TRIM, -toe.x);
    }
    pads.Slab(Curved(Mirrored({{0, 66}, {9, 64}, {14, 69}, {9, 78}, {0, 84}}), 2), 8, TRIM, {0, 0, -9.5});
    s.AddBothSides(pads);
}

void BaseballBat(Sketch& s) {
    s.Turn({{0, 0}, {5.6, 0}, {6.6, 2}, {5.6, 4}, {3.4, 6}}, MAIN);
    s.Turn({{3.7, 5}, {4, 33}, {3, 33}}, TRIM);
    for (const float y : {10, 16, 22, 28}) {
        s.Solid(shape::Cylinder(4.3f, 1, 10), GREY, {.at = {0, y, 0}, .turn = {0, 0, 16}, .outlined = false});
    }
    const Outline barrel{{3.6, 32}, {5, 46},   {8.4, 64},  {9.2, 69},    {10.4, 80},
                         {11, 97},  {11, 101}, {9.6, 107}, {5.5, 109.6}, {0, 110}};
    // The limits 64, 69, 97 and 101 are also points of the barrel's profile. Colour is chosen per
    // facet, so a band can only end cleanly where there is a ring.
    s.Pattern(shape::Lathe(barrel, 16),
              [](Vec3 p) { return (p.y > 64 && p.y < 69) || (p.y > 97 && p.y < 101) ? ACCENT : MAIN; });
    Sketch mark;
    mark.Patch(shape::Star(5, 6.5f, 3), ACCENT, {0, 85, -10.8});
    s.AddBothSides(mark);
}

void Sword(Sketch& s) {
    s.Bead({0, 4.5}, 5.2f, ACCENT);
    s.Band(7, 25, 3.4f, TRIM);
    s.Slab(Mirrored({{0, 22}, {12, 24}, {19, 23}, {24, 34}, {15, 31}, {7, 32}, {0, 37}}), 8, ACCENT);
    Gem(s, {0, 29}, 6, TRIM);
    // Two flat-shaded bevels a side meet in the ridge.
    Sketch edge, face;
    // The blade's core is 3 thick, with its face at -1.5. The bevels lie at -1.7 and the white
    // line at -1.9, each clear of the one beneath.
    edge.Patch({{0, 30}, {8, 30}, {9.5, 93}, {0, 110}}, MAIN, {0, 0, -1.7});
    face.Add(edge);
    // The left bevel takes the main colour at 0.78, so the two sides differ even where the light
    // doesn't part them.
    face.Patch({{0, 30}, {-8, 30}, {-9.5, 93}, {0, 110}}, Paint::Palette(0, 0.78f), {0, 0, -1.7});
    face.Bar({0, 58, -1.9}, {2, 44}, WHITE);
    s.Plate(Mirrored({{0, 30}, {8, 30}, {9.5, 93}, {0, 110}}), 3, MAIN);
    s.AddBothSides(face);
}

void Shield(Sketch& s) {
    const Outline half{{0, 2}, {13, 10}, {25, 25}, {32, 46}, {34, 70}, {34, 92}, {17, 93}, {0, 101}};
    s.Plate(Mirrored(half), 6, MAIN);
    s.Hoop(Mirrored(half), 3.4f, ACCENT, {}, 1.6f);
    Sketch front;
    // Two opposite quarters are painted over the plate and the other two keep its main colour. The
    // corner {33, 58} is halfway between the outline's {32, 46} and {34, 70}, so the patch follows
    // the edge.
    front.Patch({{0, 58}, {33, 58}, {34, 92}, {17, 93}, {0, 101}}, TRIM, {0, 0, -3.2});
    front.Patch({{0, 58}, {-33, 58}, {-32, 46}, {-25, 25}, {-13, 10}, {0, 2}}, TRIM, {0, 0, -3.2});
    front.Slab(shape::Star(4, 27, 10), 5, ACCENT, {0, 58, -4});
    Gem(front, {0, 58, -5}, 7, MAIN);
    s.AddBothSides(front);
}

void BaseballGlove(Sketch& s) {
    s.Ball({0, 36}, {31, 34, 12}, MAIN);
    s.Block({0, 9}, {42, 16, 22}, ACCENT, 6);
    const Sketch::Path tips{{-35, 66}, {-8, 92}, {8, 93}, {22, 86}, {32, 71}};
    const Sketch::Path roots{{-20, 30}, {-4, 52}, {6, 52}, {14, 48}, {20, 38}};
    // Tips and roots are paired by index, so both lists need the same length and order, thumb
    // first.
    for (size_t i = 0; i < tips.size(); ++i) s.Rod(roots[i], tips[i], 8.4f, MAIN);
    const Outline web{{-22, 48}, {-8, 56}, {-11, 91}, {-26, 85}, {-35, 70}};
    s.Strings(web, ACCENT, 6.5f, 2.2f);
    s.Wire({{-36, 70}, {-27, 86}, {-11, 94}}, 3.2f, ACCENT);
    Sketch laces;
    for (const At& at : {At(0, 85), At(14, 82), At(25.5, 72)}) {
        // The two rises slope opposite ways and cross in the gap between neighbouring fingers.
        for (const float rise : {-2.5f, 2.5f}) laces.Thread({at + At(-5, -rise, -8), at + At(5, rise, -8)}, 0.9f, TRIM);
    }
    for (int i = -2; i <= 2; ++i) laces.Bar({6 * i, 9, -11.2}, {1.8, 7}, TRIM, 25);
    s.Add(laces);
    // The copy for the back flips z alone, so its laces keep their x and stay over the same gaps.
    s.Add(laces, {.scale = {1, 1, -1}});
    Sketch pocket;
    pocket.Ball({-2, 42, -8}, {20, 20, 5}, MAIN_DARK);
    pocket.Bead({-2, 42, -14}, 13, WHITE);
    for (const float side : {-1, 1}) {
        // The stitches lie on the ball, whose centre is {-2, 42, -14} and radius 13. The middle
        // point is (4.6, 0, -12) away, a distance of 12.85, so the thread is half sunk.
        pocket.Thread({{-2 + 8.5 * side, 50, -19.6},
                       {-2 + 5.4 * side, 46.5, -24.8},
                       {-2 + 4.6 * side, 42, -26},
                       {-2 + 5.4 * side, 37.5, -24.8},
                       {-2 + 8.5 * side, 34, -19.6}},
                      0.8f, RED);
    }
    s.AddBothSides(pocket);
}

void MagicWand(Sketch& s) {
    // The rod is straight, and its extra points are there for the stripes: 6 to 14 is the main
    // colour, 14 to 22 white, and so on. Without those rings there would be no facets to colour
    // apart.
    s.Pattern(shape::Lathe({{3, 6}, {3, 14}, {3, 22}, {3, 30}, {3, 38}, {3, 46}, {3, 54}, {3, 64}}, 10),
              [](Vec3 p) { return static_cast<int>((p.y - 6) / 8) % 2 ? Paint(WHITE) : MAIN; });
    Gem(s, {0, 5.5}, 5, ACCENT);
    Ribbon(s, {0, 58}, 30, ACCENT);
    s.Hoop(Circle(18, 24), 3.2f, MAIN, {0, 81});
    s.Slab(Heart(25), 10, ACCENT, {0, 80});
    s.AddBothHalves(Wing(25, WHITE), {17, 77});
    s.Slab(shape::Star(5, 9, 4.6f), 7, TRIM, {0, 103});
}

// clang-format off
constexpr Design DESIGNS[] = {
    {7,  BoxingGlove,   {{{RED, WHITE, BLACK},     {BLUE, WHITE, RED},       {GOLD, BLACK, WHITE}}},    SATIN},
    {13, Hinata,        {{{WHITE, NAVY, RED},      {GREEN, FOREST, YELLOW},  {YELLOW, ORANGE, SKY}}},   MATT, "racket_hinata"},
    {21, Hand,          {{{WHITE, RED, BLACK},     {0xFFC496, ORANGE, WHITE}, {SKY, YELLOW, NAVY}}}},
    {22, CatPaw,        {{{0xFFB85C, 0xD8742C, PINK}, {WHITE, STEEL, PINK},  {0x7A5038, INK, BLUSH}}}},
    {35, BaseballBat,   {{{STEEL, BLUE, BLACK},    {RED, WHITE, BLACK},      {WOOD, BROWN, WHITE}}},    SHINY},
    {36, Sword,         {{{0xE6EEF8, GOLD, BLUE},  {SKY, WHITE, PURPLE},     {RED, BLACK, GOLD}}},      SATIN},
    {37, Shield,        {{{RED, GOLD, WHITE},      {BLUE, STEEL, WHITE},     {NAVY, GOLD, SKY}}},       SATIN},
    {40, BaseballGlove, {{{0xE8A040, BROWN, INK},  {BLUE, NAVY, WHITE},      {BLACK, SKY, GOLD}}}},
    {57, MagicWand,     {{{PINK, RED, YELLOW},     {SKY, BLUE, WHITE},       {GOLD, PURPLE, PINK}}},    SHINY},
};
// clang-format on

}  // namespace

std::span<const Design> Playthings() {
    return DESIGNS;
}

}  // namespace brisken::rackets
