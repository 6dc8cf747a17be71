/*
 * Builds the science room: Build furnishes it with a front bench, six side benches and shelves of
 * glassware, and Chemistry, Biology and Physics lay things out on the side benches through SetOut.
 * BENCH_TOP ties the height of the bench model to what stands on it. The rows' z positions are
 * written out in both Build and SetOut, so a change to one must be made in the other.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float BENCH_TOP = 2.5f;
constexpr uint32_t SLATE = 0x4C5C68, BONE = 0xF8F0DC;

// The liquid's outline ends at radius 0.31 and height 0.5, the very point where the glass begins,
// so the two surfaces meet without a gap.
Model Flask(Paint liquid) {
    return Model()
        .Lathe({{0, 0}, {0.5f, 0}, {0.5f, 0.1f}, {0.31f, 0.5f}}, liquid)
        .Lathe({{0.31f, 0.5f}, {0.14f, 0.85f}, {0.14f, 1.25f}, {0, 1.25f}}, GLASS);
}

Model Retort(Paint liquid) {
    return Model()
        .Sphere(0.48f, liquid, {0, 0.48f, 0})
        .Post(0.14f, 0.5f, GLASS, {0, 0.9f, 0})
        .Post(0.17f, 0.16f, WOOD, {0, 1.4f, 0});
}

Model TestTubes() {
    Model rack{.sides = 6};
    rack.Box({1.7f, 0.12f, 0.5f}, WOOD).Box({1.7f, 0.1f, 0.5f}, WOOD, {0, 0.6f, 0});
    for (int i = 0; i < 4; ++i) rack.Post(0.12f, 1.1f, Rainbow(i), {0.4f * i - 0.6f, 0, 0});
    return rack;
}

Model Microscope() {
    return Model()
        .Box({0.9f, 0.16f, 0.7f}, PAPER)
        .Box({0.6f, 0.08f, 0.6f}, CHARCOAL, {-0.1f, 0.5f, 0})
        .Rod({{0.3f, 0.1f, 0}, {0.5f, 0.7f, 0}, {0.35f, 1.1f, 0}, {0, 1.2f, 0}}, 0.12f, PAPER)
        .Post(0.15f, 1, CHARCOAL, {-0.15f, 0.72f, 0}, {0, 0, -18});
}

Model Magnet() {
    Model magnet;
    magnet.Rod({{-0.35f, 0.14f, -0.3f},
                {-0.35f, 0.14f, 0.25f},
                {0, 0.14f, 0.55f},
                {0.35f, 0.14f, 0.25f},
                {0.35f, 0.14f, -0.3f}},
               0.15f, RED);
    for (float side : BOTH_SIDES) magnet.Post(0.15f, 0.25f, STEEL, {side * 0.35f, 0.14f, -0.3f}, TOWARD_PLAYER);
    return magnet;
}

Model Skeleton() {
    Model bones;
    bones.Post(0.9f, 0.2f, SLATE)
        .Rod({{0, 0, 0.1f}, {0, 6, 0.1f}}, 0.1f, BONE)
        .Blob({0.6f, 0.3f, 0.35f}, BONE, {0, 3.2f, 0});
    bones.Blob({0.8f, 0.72f, 0.65f}, BONE, {0, 6.4f, 0}).Box({0.7f, 0.4f, 0.6f}, BONE, {0, 5.5f, -0.15f});
    bones.Eyes(0.62f, 0.17f, {0, 6.4f, -0.67f}).Panel({0.5f, 0.06f}, INK, {0, 5.68f, -0.47f});
    for (int rib = 0; rib < 3; ++rib) bones.Blob({0.8f - 0.1f * rib, 0.14f, 0.4f}, BONE, {0, 5 - 0.42f * rib, 0});
    for (float side : BOTH_SIDES) {
        bones.Rod({{side * 0.35f, 3.1f, 0}, {side * 0.5f, 1.8f, -0.1f}, {side * 0.4f, 0.3f, 0}}, 0.12f, BONE);
        // The sign of side also sets the height of the hand: 4.6 + side raises one to 5.6 and
        // lowers the other to 3.6.
        bones.Rod({{side * 0.7f, 5.1f, 0}, {side * 1.4f, 4.6f, 0}, {side * 1.6f, 4.6f + side, -0.2f}}, 0.11f, BONE);
    }
    return bones;
}

void AddOrrery(Scenery& set) {
    // The side count is set on the shared solid model and is not put back on return.
    set.solid.sides = 14;
    for (int i = 0; i < 6; ++i) {
        // The first three hang at x -9.4, -6.9 and -4.4, the rest at 4.4, 6.9 and 9.4, which
        // leaves the middle free.
        const Vec3 at{2.5f * i + (i < 3 ? -9.4f : -3.1f), 12.4f + 0.7f * (i % 3), 22};
        set.flat.Panel({0.05f, 4}, SLATE, at);
        set.solid.Sphere(0.55f + 0.12f * ((i * 2) % 5), Rainbow(i + 1), at);
        if (i == 4) set.solid.Ring(1.4f, 0.1f, YELLOW, at, {-20, 0, 18});
    }
}

void Build(Scenery& set) {
    AddRoom(set, {.wall = 0xB0DCDC, .wainscot = 0x6CA4BC, .curtain = 0x586890});
    set.solid.Put(Board({11, 6}, 0x2C4C68, STEEL), OnWall(0, 4));
    set.Picture("chalk_science", 10.6f, OnWall(0, 7, BOARD_FACE));
    set.Picture("science_elements", 7, OnWall(0, 13));
    set.Stand(Skeleton(), {7.6f, 27.5f}, 12, 1.25f);
    set.Stand(Shelves({4.6f, 8.4f}, 4, WOOD), {-9, 29.2f});
    for (int i = 0; i < 9; ++i) {
        // Three vessels go to a shelf: i = 4 gives shelf 1, middle place, so x -9 and y 4.36. The
        // step of 2.1 is the shelves' height of 8.4 divided by 4.
        const int shelf = i / 3;
        set.solid.Put(i % 2 ? Retort(Rainbow(i)) : Flask(Rainbow(i)),
                      {-10.4f + 1.4f * (i % 3), 2.26f + 2.1f * shelf, 29});
    }

    Model bench;
    bench.Box({4.4f, BENCH_TOP - 0.25f, 2.2f}, 0xEFE6D0).Box({4.8f, 0.25f, 2.6f}, SLATE, {0, BENCH_TOP - 0.25f, 0});
    for (float side : BOTH_SIDES) bench.Panel({1.8f, 1.6f}, 0xA8D8CC, {side, 0.3f, -1.12f});
    set.Stand(bench, {0, 27});
    set.solid.Put(Flask(GREEN), {-1.3f, BENCH_TOP, 27}, 0, 1.3f).Put(TestTubes(), {0.9f, BENCH_TOP, 27});
    for (float side : BOTH_SIDES) {
        for (float z : {1.f, 11.f, 17.f}) set.Stand(bench, {side * 7, z});
        for (float z : {-2.2f, 8.f, 14.f}) set.Stand(Stool(GREEN), {side * 7.6f, z});
    }
    set.SingleOnly(AddOrrery);
}

// Fills the side benches row by row, left then right, and starts again at the first thing when the
// list runs out: with five things the sixth bench repeats the first. The list must not be empty,
// since the index is taken modulo its size.
void SetOut(Scenery& set, const std::vector<Model>& things) {
    size_t next = 0;
    for (float z : {1.f, 11.f, 17.f}) {
        for (float x : {-6.6f, 6.6f}) set.solid.Put(things[next++ % things.size()], {x, BENCH_TOP, z}, 3 * x);
    }
}

void Chemistry(Scenery& set) {
    SetOut(set, {Flask(PINK), TestTubes(), Retort(YELLOW), Flask(BLUE), Retort(PURPLE)});
}

void Biology(Scenery& set) {
    // SetOut passes no scale, so the plant is wrapped in a Model of its own at 0.6.
    SetOut(set, {Microscope(), Model().Put(PottedPlant(), {}, 0, 0.6f), Microscope()});
}

void Physics(Scenery& set) {
    SetOut(set, {Magnet(), PlayBall(BLUE), Books(3, 2)});
}

}  // namespace

Place ScienceRoom() {
    return {.id = "science",
            .name = "理科室コート",
            .desk = DeskType::SCIENCE,
            .build = Build,
            .patterns = {Chemistry, Biology, Physics}};
}

}  // namespace brisken::stages
