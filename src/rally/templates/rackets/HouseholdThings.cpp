#include "rally/templates/rackets/Parts.h"

namespace brisken::rackets {
namespace {

void RemoteControl(Sketch& s) {
    constexpr uint32_t COLOUR_KEYS[] = {BLUE, RED, GREEN, YELLOW};
    s.Slab(shape::RoundedRect({38, 108}, 8), 11, MAIN, {0, 54});
    s.Ball({0, 107}, {7, 3, 3.5}, WINE);
    s.Plate(Circle(4.4f, 12), 3, RED, {-10, 98, -6});
    s.Plate(shape::RoundedRect({11, 5}, 2, 2), 3, TRIM, {8, 98, -6});
    for (int key = 0; key < 12; ++key) {
        const int row = key / 3;
        const Vec2 at{key % 3 * 10.5 - 10.5, 86 - row * 9};
        s.Solid(shape::Box({8.4, 6.8, 3}), ACCENT, {.at = Vec3(at, -6), .outlined = false});
        s.Print(Rectangle({8.4, 6.8}), Vec3(at, -7.7), ACCENT, {key % 3 / 3.f, (3 - row) / 4.f, 1 / 3.f, 1 / 4.f});
    }
    s.Dish({{12, 0}, {12, 2}, {0, 2}}, TRIM, {0, 39, -5});
    s.Plate(Circle(4, 12), 2, ACCENT, {0, 39, -7.5});
    for (int i = 0; i < 4; ++i) {
        s.Patch({{-2.4, 6.6}, {2.4, 6.6}, {0, 10}}, WHITE, {0, 39, -7.2}, 90.f * i);
        s.Bar({7.6 * i - 11.4, 20, -5.8}, {6, 5}, COLOUR_KEYS[i]);
    }
    for (const float x : {-8, 8}) s.Plate(shape::RoundedRect({12, 5}, 2, 2), 3, ACCENT, {x, 11, -6});
    s.Plate(shape::RoundedRect({24, 36}, 3), 1, MAIN_DARK, {0, 26, 5.6});
}

void Hanger(Sketch& s) {
    Sketch lying;
    lying.Hoop(Mirrored({{0, -18}, {46, -18}, {50, -16.5}, {52, -12.5}, {50.5, -8}, {46, -5}, {8, 12}, {0, 13.5}}),
               3.2f, MAIN);
    lying.Wire({{0, 13}, {0, 21}, {7, 27}, {8, 35}, {0, 40}, {-8, 36}, {-9, 31}}, 2.3f, ACCENT);
    lying.Bead({-9, 31}, 3, ACCENT);
    for (const float x : {-24, 24})
        lying.Slab({{-4, 7}, {4, 7}, {2.6, -1}, {4, -9}, {-4, -9}, {-2.6, -1}}, 8, TRIM, {x, -19});
    s.AddSideways(lying, 110);
}

void Keyboard(Sketch& s) {
    constexpr int COLUMNS = 10, ROWS = 3;
    constexpr float PITCH = 9;
    Sketch lying;
    lying.Block({}, {110, 46, 7}, MAIN, 3);
    lying.Bar({0, 0, -3.7}, {103, 39}, MAIN_DARK);
    const auto key = [&](Vec2 at, Vec2 size, Paint paint) {
        lying.Solid(shape::Box(Vec3(size, 3)), paint, {.at = Vec3(at, -5), .outlined = false});
    };
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vec2 at{PITCH * column - 46, 13.5 - PITCH * row};
            key(at, {7.6, 7.6}, ACCENT);
            lying.Print(Rectangle({7.6, 7.6}), Vec3(at, -6.7), ACCENT,
                        {1.f * column / COLUMNS, (ROWS - 1.f - row) / ROWS, 1.f / COLUMNS, 1.f / ROWS});
        }
    }
    key({45, 13.5}, {9.6, 7.6}, ACCENT);
    key({45, 0}, {9.6, 16.6}, TRIM);
    key({-3, -13.5}, {46, 7.6}, TRIM);
    for (const float x : {-45, -33, 27, 36, 45}) key({x, -13.5}, {x < 0 ? 9.6 : 7.6, 7.6}, ACCENT);
    lying.Wire({{0, 22}, {1, 29}, {10, 31}, {17, 27}, {26, 30}}, 1.3f, BLACK);
    lying.Block({29, 31}, {8, 5, 3}, STEEL, 0, 18);
    s.AddSideways(lying, 110);
}

void Spoon(Sketch& s) {
    s.Slab(Curved(Mirrored({{0, 0}, {6, 3}, {7.5, 13}, {4.5, 34}, {2.8, 54}, {4, 64}, {0, 64}}), 2), 4, ACCENT);
    s.Dish({{0, -11}, {9, -9.6}, {16, -5.5}, {20, 0}, {20, 1.5}, {18.4, 1.5}}, MAIN, {0, 84}, {1, 1.3});
    s.Dish({{18.4, 1.5}, {15, -4}, {8, -7.6}, {0, -8.6}}, Paint::Palette(0, 0.88f), {0, 84}, {1, 1.3});
    s.Thread({{-12, 78, 1}, {-13, 86, 1}, {-11, 95, 1}, {-6, 101, 1}}, 1.5f, WHITE);
    Sketch stamp;
    Flower(stamp, {0, 13, -2.2}, 4.6f, TRIM, WHITE);
    s.AddBothSides(stamp);
}

void Banknotes(Sketch& s) {
    Sketch lying, top;
    for (int i = -2; i <= 2; ++i)
        lying.Block({0, 0, 3 * i}, {104, 50, 2.6}, i % 2 ? Paint(WHITE) : MAIN, 0, i == -2 || i == 2 ? 0 : 3.f * i + 2);
    top.Print(Rectangle({104, 50}), {0, 0, -7.5}, MAIN);
    lying.AddBothSides(top);
    lying.Block({}, {15, 55, 16.5}, ACCENT, 0);
    Sketch seal;
    seal.Dot({0, 0, -8.5}, 5.2f, TRIM);
    seal.Patch(shape::Star(5, 4, 1.9f), ACCENT, {0, 0, -8.7});
    lying.AddBothSides(seal);
    s.AddSideways(lying, 106);
}

void WineBottle(Sketch& s) {
    s.Turn({{0, 0}, {14, 0}, {16.5, 3}, {16.5, 58}, {14.5, 67}, {9, 75}, {6, 82}, {5.6, 90}}, MAIN);
    s.Turn({{6.2, 86}, {6, 101}, {7.2, 102}, {7.2, 106}, {0, 106}}, ACCENT);
    s.Band(106, 110, 4.4f, WOOD);
    s.Label(12, 52, 16.7f);
    Sketch glint;
    glint.Thread({{-9, 55, -14}, {-8.5, 63, -13}, {-5.5, 72, -10}}, 1.3f, WHITE);
    s.AddBothSides(glint);
}

Paint PanelPaint(Vec3 p, int panels) {
    const float turns = std::atan2(p.z, p.x) / (2 * math::PI) + 1;
    return static_cast<int>(turns * panels) % 2 ? MAIN : ACCENT;
}

void Umbrella(Sketch& s) {
    s.Band(14, 104, 1.5f, STEEL);
    s.Wire({{0, 26}, {0, 10}, {-3, 4}, {-9, 3}, {-14, 7}, {-14.5, 14}}, 3.2f, TRIM);
    s.Turn({{2.6, 101}, {1.6, 110}, {0, 110}}, TRIM);
    Mesh canopy = shape::Lathe({{0, 98}, {22, 89}, {38, 68}, {34, 82}, {24, 94}, {12, 100}, {0, 102}}, 20);
    // The hem rises between the ribs.
    for (Mesh::Vertex& vertex : canopy.vertices) {
        const bool isBetweenRibs = std::lround(vertex.uv.x * 20) % 2 == 1;
        if (isBetweenRibs && vertex.position.y < 70)
            vertex.position = vertex.position * Vec3(0.94, 1, 0.94) + Vec3(0, 4, 0);
    }
    s.Pattern(canopy, [](Vec3 p) { return PanelPaint(p, 10); }, {.scale = {1, 1, 0.7}});
    for (int rib = 0; rib < 10; ++rib) s.Bead({Polar(38, 36 * rib).x, 67, Polar(38, 36 * rib).y * 0.7}, 1.7f, TRIM);
}

void FoldingUmbrella(Sketch& s) {
    Mesh cloth =
        shape::Lathe({{0, 3}, {6, 4}, {11, 16}, {12.5, 30}, {10, 40}, {10, 46}, {14, 58}, {17.5, 66}, {0, 58}}, 16);
    for (Mesh::Vertex& vertex : cloth.vertices) {
        const bool isFold = std::lround(vertex.uv.x * 16) % 2 == 1;
        if (isFold) vertex.position *= Vec3(0.8, 0.94, 0.8);
    }
    s.Pattern(cloth, [](Vec3 p) { return PanelPaint(p, 16); });
    for (int rib = 0; rib < 8; ++rib) s.Bead({Polar(17.5f, 45 * rib).x, 67, Polar(17.5f, 45 * rib).y}, 1.8f, STEEL);
    s.Band(0, 5, 4.5f, TRIM);
    s.Band(38, 45, 11.2f, MAIN_DARK);
    for (const float z : {-11, 11}) s.Bead({0, 41.5, z}, 2.6f, WHITE);
    s.Band(56, 76, 2.4f, STEEL);
    s.Band(76, 86, 1.6f, STEEL);
    s.Wire({{0, 85}, {0, 98}, {2.5, 104}, {8, 106}, {13, 103}, {14, 96}}, 4, TRIM);
    s.Wire({{-3, 90}, {-12, 96}, {-20, 93}, {-18, 85}, {-3, 89}}, 1, MAIN);
}

void FlySwatter(Sketch& s) {
    s.Hoop(Circle(3.6f, 10), 1.7f, ACCENT, {0, 5});
    s.Rod({0, 12}, {0, 30}, 3.4f, ACCENT);
    s.Band(30, 62, 1.8f, MAIN);
    const Outline flap = Mirrored({{0, 62}, {13, 62}, {17, 66}, {22, 102}, {21, 106}, {17, 108}, {0, 108}});
    s.Hoop(flap, 2.2f, MAIN);
    s.Strings(flap, MAIN, 5, 1.1f);
    s.Slab(Mirrored({{0, 52}, {2, 52}, {9, 63}, {0, 74}}), 5, MAIN);
    Sketch half, fly;
    half.Ball({5, -2, -3}, {3.4, 6.5, 0.8}, ICE, 35);
    half.Bead({2.2, 5.5, -2}, 2.2f, RED);
    fly.AddBothHalves(half);
    fly.Ball({}, {4, 6.5, 3}, BLACK);
    for (const float side : {0, 180}) s.Add(fly, {.at = {5, 91, side != 0 ? 2.5 : -2.5}, .turn = {0, side, -25}});
}

void FryingPan(Sketch& s) {
    s.Slab(shape::RoundedRect({11, 38}, 5), 7, ACCENT, {0, 19, -3});
    s.Dot({0, 7, -6.7}, 2.4f, INK);
    s.Block({0, 44, -3}, {6, 16, 3}, STEEL, 1);
    s.Dish({{0, -6}, {25, -6}, {29, -2}, {31.5, 5}, {29, 5}}, MAIN, {0, 79});
    s.Dish({{29, 5}, {27, -1}, {23.5, -3.5}, {0, -3.5}}, 0x4C4C58, {0, 79});
    s.Slab(Curved({{-17, 2}, {-11, 13}, {0, 14}, {11, 16}, {17, 4}, {13, -6}, {8, -15}, {-4, -13}, {-14, -11}}), 2,
           WHITE, {0, 79, 2.5});
    s.Ball({1, 80, 1.5}, {7.5, 7.5, 4.5}, GOLD);
    s.Solid(shape::Disc(19), STEEL, {.at = {0, 79, 6.2}, .turn = {90, 0, 0}, .outlined = false});
}

void PlasticBottle(Sketch& s) {
    s.Turn({{0, 1},
            {13, 0},
            {17.5, 4},
            {17.5, 12},
            {15.8, 15},
            {17.5, 18},
            {17.5, 22},
            {15.8, 25},
            {17.5, 28},
            {17.5, 68},
            {16, 71},
            {17.5, 74}},
           ACCENT);
    s.Turn({{17.5, 74}, {16.5, 81}, {12, 89}, {7, 95}, {6.5, 100}}, ICE);
    s.Band(97, 98.5f, 9.4f, ICE);
    s.Band(100, 110, 8, MAIN);
    s.Band(31, 66, 17.8f, MAIN);
    s.Label(36, 61, 18);
    Sketch glint;
    glint.Thread({{-10, 76, -14}, {-8.5, 83, -13}, {-5, 90, -10}}, 1.3f, WHITE);
    s.AddBothSides(glint);
}

// clang-format off
constexpr Design DESIGNS[] = {
    {6,  RemoteControl,   {{{BLACK, WHITE, GREY},    {WHITE, ICE, BLUE},       {GOLD, CREAM, BROWN}}},    MATT, "racket_remote"},
    {8,  Hanger,          {{{YELLOW, STEEL, SKY},    {WHITE, STEEL, PINK},     {0xC8862C, GOLD, WINE}}},  SATIN},
    {9,  Keyboard,        {{{STEEL, WHITE, SKY},     {BLACK, STEEL, RED},      {GOLD, CREAM, ORANGE}}},   MATT, "racket_keyboard"},
    {11, Spoon,           {{{STEEL, STEEL, GREY},    {WHITE, PINK, RED},       {GOLD, GOLD, WINE}}},      SHINY},
    {14, Banknotes,       {{{0xF0DCB0, WHITE, RED},  {0xB8E6C0, WHITE, FOREST}, {YELLOW, WINE, GOLD}}},   MATT, "racket_banknote"},
    {16, WineBottle,      {{{0x6CB450, CREAM, WHITE}, {0x6A1C38, RED, WHITE},  {GOLD, BLACK, WHITE}}},    SATIN, "racket_wine"},
    {32, Umbrella,        {{{PINK, WHITE, RED},      {SKY, WHITE, NAVY},       {PURPLE, PINK, GOLD}}}},
    {33, FlySwatter,      {{{GREEN, YELLOW, WHITE},  {SKY, WHITE, WHITE},      {ORANGE, BLACK, WHITE}}}},
    {34, FryingPan,       {{{BLUE, BLACK, WHITE},    {RED, WOOD, WHITE},       {GREEN, CREAM, WHITE}}},   SATIN},
    {39, PlasticBottle,   {{{BLUE, 0x9CDCFA, WHITE}, {GREEN, 0xC8D85A, WHITE}, {SKY, 0xFFA640, WHITE}}},  SATIN, "racket_drink"},
    {55, FoldingUmbrella, {{{BLUE, SKY, NAVY},       {RED, BLUSH, BROWN},      {GOLD, CREAM, BLACK}}}},
};
// clang-format on

}  // namespace

std::span<const Design> HouseholdThings() {
    return DESIGNS;
}

}  // namespace brisken::rackets
