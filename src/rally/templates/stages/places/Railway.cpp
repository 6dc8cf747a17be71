/*
 * Builds a country scene with rice paddies, a mountain and a viaduct that carries a train. LINE_Z
 * and RAIL_HEIGHT are shared by the viaduct and the train's parent node, which keeps the wheels on
 * the rails when either value changes. AddTrain creates the mesh and stores it in a TrainScript
 * along with two liveries. Railway() hands out Build and the three pattern recipes, which a caller
 * runs on one Scenery.
 */
#include "rally/scenery/TrainScript.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float LINE_Z = 33, RAIL_HEIGHT = 2.6f;

// It runs along z, and its livery is the palette: body, then stripe.
Model Train() {
    constexpr float LENGTH = 4.6f, WIDTH = 1.5f;
    // These are palette slots rather than colours, so one mesh can wear different liveries. The
    // order must match the palettes filled in by AddTrain.
    const Paint body = Paint::Palette(0), stripe = Paint::Palette(1);
    Model side;
    side.Panel({LENGTH - 0.5f, 0.36f}, stripe, {0, 0.6f, 0});
    for (float x : {-1.6f, -0.85f, 0.85f, 1.6f})
        side.Cutout(shape::RoundedRect({0.6f, 0.6f}, 0.1f, 1), 0x4C7CB0, {x, 1.45f, 0});
    side.Panel({0.74f, 1.3f}, stripe, {0, 0.55f, 0}).Panel({0.5f, 0.55f}, 0x4C7CB0, {0, 1.18f, -0.02f});
    for (float x : {-1.65f, -1.05f, 1.05f, 1.65f})
        side.Dot({0.26f, 0.26f}, CHARCOAL, {x, 0.26f, 0}).Dot({0.1f, 0.1f}, STEEL, {x, 0.26f, -0.02f});

    Model car, train;
    car.SoftBox({WIDTH, 1.8f, LENGTH}, 0.32f, body, {0, 0.3f, 0})
        .SoftBox({1.1f, 0.3f, LENGTH - 1}, 0.12f, STEEL, {0, 1.98f, 0});
    // The side is modelled once, facing the player, then turned a quarter either way and set 0.01
    // outside the body so that its panels are not buried in it.
    for (float facing : BOTH_SIDES) car.Put(side, {facing * (WIDTH / 2 + 0.01f), 0, 0}, -facing * 90);
    for (float z : {-1.f, 0.f, 1.f}) train.Put(car, {0, 0, z * (LENGTH + 0.15f)});
    return train.Rod({{0, 2.2f, -0.4f}, {0, 2.6f, 0.2f}, {0, 2.9f, -0.3f}}, 0.04f, CHARCOAL);
}

void AddTrain(Scenery& set) {
    // At this scale both ends of the run are out of every view.
    constexpr float SCALE = 1.4f;
    const Node line = set.node.AddChild("Line", {0, RAIL_HEIGHT, LINE_Z});
    // Turns the node so that the train, modelled along z, runs across the view. Children inherit
    // the scale too, so the start at -30 lies 42 units from the centre.
    line.SetLocalEuler({0, 90, 0});
    line.SetLocalScale(Vec3(SCALE));

    const auto train = line.AddChild("Train", {0, 0, -30}).Add<TrainScript>();
    train->trainMaterial[0].palette = {Color::Hex(ORANGE), Color::Hex(0x38A060)};
    train->trainMaterial[1].palette = {Color::Hex(0xFFE030), Color::Hex(0x2C64D0)};
    train->trainMesh = {AddMesh(train->node, Share(Train()), train->trainMaterial[0])};
    train->trainObj = train->trainMesh[0]->node;
}

void AddViaduct(Scenery& set) {
    constexpr float SPAN = 4;
    // Traces the block up the right side, over the top and down the left, then returns along the
    // arch from left to right, so the outline never crosses itself. The arch peaks at 1.8, which
    // leaves 0.5 of wall below the deck at 2.3.
    std::vector<Vec2> bay{
        {SPAN / 2, 0}, {SPAN / 2, RAIL_HEIGHT - 0.3f}, {-SPAN / 2, RAIL_HEIGHT - 0.3f}, {-SPAN / 2, 0}};
    for (int i = 8; i >= 0; --i) bay.push_back(shape::OnCircle(i / 16.f) * Vec2(1.45f, 1.8f));
    // The step equals the width of a bay, so 15 bays join into one wall and neighbouring halves
    // form piers 1.1 wide.
    for (float x = -28; x <= 28; x += SPAN) set.solid.Slab(bay, 2.2f, 0xCC7860, {x, 0, LINE_Z});
    set.solid.Box({SET_WIDTH, 0.3f, 2.6f}, 0xD8CCB8, {0, RAIL_HEIGHT - 0.3f, LINE_Z});
    for (float side : BOTH_SIDES)
        set.flat.Patch({SET_WIDTH, 0.14f}, CHARCOAL, {0, RAIL_HEIGHT + 0.03f, LINE_Z + side * 0.7f});
    for (float x : {-18.f, -6.f, 6.f, 18.f}) set.solid.Box({0.2f, 4.6f, 0.2f}, STEEL, {x, RAIL_HEIGHT, LINE_Z + 1.25f});
    set.flat.Panel({SET_WIDTH, 0.06f}, 0x60788C, {0, RAIL_HEIGHT + 4.1f, LINE_Z + 1.1f});
}

void AddMountain(Scenery& set) {
    const Vec3 foot = InSky(4, -2, 2);
    set.flat.Cutout(
        {{-19, 0}, {-11, 3.6f}, {-5.5f, 8.4f}, {-1.7f, 13.6f}, {1.7f, 13.6f}, {5.5f, 8.4f}, {11, 3.6f}, {19, 0}},
        0x6890D8, foot);
    // The snow shares the summit edge of the mountain, and its corners at (±3.9, 10.6) lie on the
    // slopes, so the two silhouettes coincide. Reshaping the peak means moving these points as
    // well.
    set.flat.Cutout({{-3.9f, 10.6f},
                     {-1.7f, 13.6f},
                     {1.7f, 13.6f},
                     {3.9f, 10.6f},
                     {2.3f, 11.2f},
                     {1.3f, 10},
                     {0, 11.1f},
                     {-1.3f, 10},
                     {-2.3f, 11.2f}},
                    0xE4F0FF, InSky(foot.x, foot.y, 3));
}

Model Paddy() {
    Model paddy;
    paddy.Patch({6.6f, 6.6f}, 0xB8A068, {0, 0.03f, 0}).Patch({6, 6}, 0x94D4DC, {0, 0.06f, 0});
    // Plants a 5 by 5 grid, with i / 5 as the row and i % 5 as the column. The outer plants stand
    // 2.3 from the centre, inside the water's edge at 3.
    for (int i = 0; i < 25; ++i) {
        const int row = i / 5;
        paddy.Cutout({{0, 0}, {0.25f, 0.5f}, {0.06f, 0.3f}, {0, 0.62f}, {-0.06f, 0.3f}, {-0.25f, 0.5f}}, 0x48A848,
                     {1.15f * (i % 5 - 2), 0.06f, 1.15f * (row - 2)}, {35, 0, 0});
    }
    return paddy;
}

Model Scarecrow() {
    return Model()
        .Post(0.1f, 2, DARK_WOOD)
        .Cone(0.7f, 0.35f, 1.3f, 0x5070B8, {0, 1, 0})
        .Box({2.4f, 0.36f, 0.36f}, 0x5070B8, {0, 1.9f, 0})
        .Sphere(0.5f, PAPER, {0, 2.7f, 0})
        .Cone(0.95f, 0, 0.55f, YELLOW, {0, 3, 0.1f}, {14, 0, 0})
        .Eyes(0.36f, 0.06f, {0, 2.75f, -0.51f});
}

Model Duck() {
    // The duck is modelled in profile, with its beak toward positive x, so a turn of 0 shows its
    // side and not its face.
    return Model{.sides = 8}
        .Blob({0.55f, 0.38f, 0.4f}, YELLOW, {0, 0.3f, 0})
        .Sphere(0.3f, YELLOW, {0.32f, 0.8f, 0})
        .Cone(0.13f, 0.04f, 0.28f, ORANGE, {0.56f, 0.76f, 0}, TO_THE_RIGHT)
        .Dot({0.05f, 0.05f}, INK, {0.4f, 0.88f, -0.3f});
}

void Build(Scenery& set) {
    AddSky(set, 0xC4ECFF, 0x84D0FA, 0x44A0F0);
    AddClouds(set);
    AddMountain(set);
    AddHills(set, 0x70BC88, 5, 21, 4);
    AddHills(set, 0x84C86C, 2.6f, 15, 5);
    AddViaduct(set);
    AddTrain(set);
    for (float side : BOTH_SIDES) {
        // Paddies are 6.6 wide and 7 apart, which leaves a path of 0.4 between them. Their inner
        // edge is at x 4.1.
        for (float z : {-3.5f, 3.5f, 10.5f, 17.5f}) set.flat.Put(Paddy(), {side * 7.4f, 0, z});
        set.Stand(House(PAPER, side < 0 ? RED : BLUE), {side * 10.5f, 26}, side * 18, 1.1f);
        set.Stand(Tree(LEAF), {side * 15.5f, 26}, 0, 1.1f);
        set.Stand(Bush(), {side * 4.4f, 29});
    }
    set.Stand(Tree(GREEN), {-11, 39}, 0, 1.3f);
}

void Scarecrows(Scenery& set) {
    set.Stand(Scarecrow(), {-6.4f, 14}, -14);
    set.Stand(Scarecrow(), {6.8f, 17}, 14);
}

void Ducklings(Scenery& set) {
    for (const Vec2& at : {Vec2(-6.8f, 17), {-6.2f, 12}, {-5.8f, 10}, {6, 11.5f}, {6.6f, 16}, {3.4f, -3}, {-3.4f, 3}}) {
        // The angle follows depth, from -39 degrees at z -3 to 21 at z 17, so the ducks do not all
        // point the same way.
        set.solid.Put(Duck(), {at.x, 0, at.y}, 3 * at.y - 30, 1.2f);
    }
}

void Sunflowers(Scenery& set) {
    // The i % 2 term staggers the flowers between z 25.5 and 26.5, and the row is centred, from x
    // -4.4 to 4.4.
    for (int i = 0; i < 9; ++i) set.solid.Put(Flower(YELLOW), {1.1f * i - 4.4f, 0, 25.5f + i % 2}, 0, 1.8f);
    set.Stand(Cat(PAPER), {6.4f, 14}, 20, 1.1f);
}

}  // namespace

Place Railway() {
    return {.id = "railway",
            .name = "ローカル線コート",

            .build = Build,
            .patterns = {Scarecrows, Ducklings, Sunflowers}};
}

}  // namespace brisken::stages
