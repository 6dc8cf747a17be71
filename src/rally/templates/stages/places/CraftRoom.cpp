/*
 * Furnishes a craft room and lays out one kind of work for each pattern. Build places six tables,
 * and SetOut goes through the same six places, calling a maker function with a running number that
 * picks the colour. TABLE_TOP sets both the tables' height and the height of the work, which keeps
 * the two together; the x and z values are written out twice and must be changed in both.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float TABLE_TOP = 2.3f;

Model Easel() {
    Model easel;
    // The legs lean inwards: from 1.6 at the floor they come to about 0.35 from the middle at the
    // top.
    for (float side : BOTH_SIDES) easel.Box({0.24f, 8, 0.24f}, DARK_WOOD, {side * 1.6f, 0, 0.3f}, {0, 0, side * 9});
    return easel.Box({4.2f, 0.25f, 0.7f}, DARK_WOOD, {0, 3.35f, -0.1f}).Box({3.8f, 3.8f, 0.2f}, PAPER, {0, 3.6f, 0});
}

Model CardboardRobot() {
    constexpr uint32_t CARD = 0xE0B478;
    Model robot;
    robot.Box({2.4f, 2.6f, 1.6f}, CARD, {0, 2.2f, 0}).Box({2.8f, 1.9f, 1.9f}, CARD, {0, 4.9f, 0}, {0, 0, 5});
    robot.Rod({{0, 6.7f, 0}, {-0.1f, 7.6f, 0}}, 0.07f, STEEL).Sphere(0.26f, RED, {-0.1f, 7.7f, 0});
    // The head is tilted by 5 degrees, which carries its middle about 0.1 to the left, so the
    // features on it are shifted as well.
    robot.Eyes(1.3f, 0.17f, {-0.1f, 6, -1}).Panel({1.1f, 0.25f}, RED, {-0.05f, 5.2f, -0.97f});
    for (float side : BOTH_SIDES) {
        robot.Dot({0.4f, 0.4f}, YELLOW, {side * 0.65f - 0.1f, 6, -0.97f})
            .Box({0.8f, 2.2f, 1}, BLUE, {side * 0.6f, 0, 0});
        // The arms turn about their shoulder ends: one is raised sideways at 45 degrees, the other
        // hangs down and slightly out.
        robot.Post(0.32f, 2, GREEN, {side * 1.3f, 4.3f, 0}, {0, 0, side > 0 ? -45 : 150});
    }
    for (int i = 0; i < 3; ++i) robot.Dot({0.2f, 0.2f}, Rainbow(i), {0.6f * i - 0.6f, 4, -0.82f});
    return robot;
}

Model PaintTin(Paint paint) {
    return Model()
        .Post(0.55f, 0.9f, STEEL)
        .Post(0.57f, 0.45f, paint, {0, 0.2f, 0})
        .Spot({0.45f, 0.45f}, paint, {0, 0.92f, 0});
}

Model Vase(Paint glaze) {
    // The last point lies lower than the rim at 1.3, so the mouth closes with a hollow instead of
    // a flat lid.
    return Model().Lathe({{0, 0}, {0.3f, 0}, {0.55f, 0.45f}, {0.45f, 0.85f}, {0.22f, 1.05f}, {0.32f, 1.3f}, {0, 1.2f}},
                         glaze);
}

Model BlockCastle(int color) {
    Model castle;
    castle.Box({1.5f, 0.6f, 0.7f}, Rainbow(color));
    for (float side : BOTH_SIDES) {
        castle.Post(0.26f, 0.6f, Rainbow(color + 1), {side * 0.45f, 0.6f, 0})
            .Cone(0.36f, 0, 0.55f, Rainbow(color + 2), {side * 0.45f, 1.2f, 0});
    }
    return castle;
}

void Build(Scenery& set) {
    AddRoom(set, {.wall = 0xFFDCB8, .wainscot = 0xD0847C, .curtain = 0xA8DCC0});
    set.solid.Put(Board({12, 6}, 0x8C6450), OnWall(0, 3.6f));
    set.Picture("craft_gallery", 11.4f, OnWall(0, 6.6f, BOARD_FACE));
    for (int band = 0; band < 5; ++band) {
        std::vector<Vec2> arch;
        for (int i = 0; i <= 16; ++i) arch.push_back(shape::OnCircle(i / 32.f) * Vec2(1.4f, 1) * (4.6f - 0.55f * band));
        // These are filled half discs, not rings. Each is 0.55 smaller and 0.02 nearer than the
        // last, so only a rim of the one behind still shows. The fifth takes nearly the wall's
        // colour and so looks like the opening under a rainbow.
        set.flat.Cutout(arch, band < 4 ? Lighter(Rainbow(band), 0.15f) : Darker(0xFFDCB8, 0.05f),
                        OnWall(0, 10.2f, 0.05f + 0.02f * band));
    }
    set.Stand(Easel(), {-8.6f, 27});
    // The canvas runs from y = 3.6 to 7.4 and has its front at z = 26.9; the picture is centred at
    // 5.5 and hangs 0.05 before it.
    set.Picture("craft_canvas", 3.5f, {-8.6f, 5.5f, 26.85f});
    set.Stand(CardboardRobot(), {8.6f, 27.5f}, 14, 1.15f);
    set.solid.Box({9, 1.9f, 1.4f}, 0x6CA498, {0, 0, 29.2f})
        .Put(Vase(BLUE), {-3.7f, 1.9f, 29})
        .Put(PaintTin(YELLOW), {3.7f, 1.9f, 29});
    for (float x : {-2.9f, 0.f, 2.9f}) set.solid.Panel({2.6f, 1.4f}, 0x80B8AC, {x, 0.25f, 28.48f});
    for (float side : BOTH_SIDES) {
        for (float z : {1.f, 11.f, 17.f}) set.Stand(Table({4.6f, TABLE_TOP, 2.8f}, 0xF0DCB8, DARK_WOOD), {side * 7, z});
        for (float z : {-2.2f, 8.f, 14.f}) set.Stand(Stool(side < 0 ? RED : BLUE), {side * 7.6f, z});
    }
}

void SetOut(Scenery& set, Model (*work)(int color)) {
    int color = 0;
    for (float z : {1.f, 11.f, 17.f}) {
        // The left table of a row comes first, so numbers 0 and 1 go to z = 1 and 4 and 5 to z =
        // 17. The turn is 21 degrees, in opposite directions on the two sides.
        for (float x : {-7.f, 7.f}) set.solid.Put(work(color++), {x, TABLE_TOP, z}, 3 * x);
    }
}

void Painting(Scenery& set) {
    SetOut(set, [](int color) {
        return PaintTin(Rainbow(color)).Spot({0.6f, 0.4f}, Rainbow(color), {0.2f, 0.03f, -0.75f});
    });
}

void Pottery(Scenery& set) {
    // Numbers 0 and 3 become cats, one on the left and one on the right, and the others vases. Put
    // into an empty Model, the cat can be scaled.
    SetOut(set, [](int color) { return color % 3 ? Vase(Rainbow(color)) : Model().Put(Cat(0xD89870), {}, 0, 0.8f); });
}

void Woodwork(Scenery& set) {
    SetOut(set, BlockCastle);
}

}  // namespace

Place CraftRoom() {
    return {.id = "craft",
            .name = "図工室コート",
            .desk = DeskType::CRAFT,
            .hasGraffiti = true,
            .build = Build,
            .patterns = {Painting, Pottery, Woodwork}};
}

}  // namespace brisken::stages
