/*
 * Builds a school sports hall with a curtained platform, two basketball goals, wall bars and a
 * gallery under high windows. Gym() hands out Build and three pattern recipes, and a caller runs
 * them on one Scenery, the room first and then the chosen props. Fittings are measured from the
 * back wall through OnWall, whose last argument is the distance out into the room. HALF_WIDTH ties
 * the room, side windows, floor lines and gallery together.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float HALF_WIDTH = 17, PLATFORM_HEIGHT = 2.2f;
constexpr uint32_t VELVET = 0xC83C54;

void AddPlatform(Scenery& set) {
    set.solid.Box({16, PLATFORM_HEIGHT, 3}, DARK_WOOD, OnWall(0, 0, 1.5f))
        .Box({16.4f, 0.2f, 3.3f}, PALE_WOOD, OnWall(0, PLATFORM_HEIGHT, 1.5f));
    for (int i = 0; i < 5; ++i) set.solid.Panel({2.6f, 1.4f}, Darker(DARK_WOOD), OnWall(3 * i - 6, 0.4f, 3.02f));
    for (int fold = 0; fold < 14; ++fold) {
        set.flat.Panel({1, 10}, fold % 2 ? 0x34508C : 0x3C5C9C, OnWall(fold - 6.5f, PLATFORM_HEIGHT));
    }
    set.Picture("gym_banner", 9.5f, OnWall(0, 6, 0.3f));
    for (float side : BOTH_SIDES) {
        // The profile is narrowest 2.6 above the platform, at height 4.8, and the yellow tie added
        // after this loop spans 4.7 to 4.95 to wrap that waist. Moving one means moving the other.
        for (float x : {5.9f, 6.7f, 7.5f}) {
            set.solid.Lathe({{0.55f, 0}, {0.3f, 2.6f}, {0.6f, 6}, {0.6f, 10}}, VELVET,
                            OnWall(side * x, PLATFORM_HEIGHT, 1.2f));
        }
        set.solid.Box({2.4f, 0.25f, 0.9f}, YELLOW, OnWall(side * 6.7f, 4.7f, 1.2f));
    }
    // Puts a smaller velvet disc slightly higher and nearer than a yellow one, which leaves a
    // yellow fringe along the lower edge. The velvet box added next hides the upper halves, as its
    // front at 2.05 lies beyond the discs at 1.95.
    for (int i = 0; i < 8; ++i) {
        set.flat.Dot({1.08f, 1.15f}, YELLOW, OnWall(2 * i - 7, 11, 1.9f))
            .Dot({1.02f, 1}, VELVET, OnWall(2 * i - 7, 11.05f, 1.95f));
    }
    set.solid.Box({16.6f, 1.8f, 2}, VELVET, OnWall(0, 11, 1.05f));
    set.solid.Slab(shape::Star(5, 0.8f, 0.42f), 0.2f, YELLOW, OnWall(0, 11.8f, 2.2f));
}

Model BasketballGoal() {
    Model goal = Board({3.6f, 2.5f}, PAPER, ORANGE);
    goal.Panel({1.4f, 1.1f}, RED, {0, 0.3f, -0.24f}).Panel({1.1f, 0.8f}, PAPER, {0, 0.45f, -0.26f});
    goal.Ring(0.7f, 0.08f, RED, {0, 0.3f, -1});
    // Runs each net string from just inside the ring to a narrower circle below, ending an eighth
    // of a turn further round so that it slants. The last string ends at 8/8, which closes the
    // circle.
    for (int i = 0; i < 8; ++i) {
        const Vec2 top = shape::OnCircle(i / 8.f) * 0.68f, bottom = shape::OnCircle((i + 1) / 8.f) * 0.4f;
        goal.Add(shape::Tube({{top.x, 0.3f, top.y - 1}, {bottom.x, -0.8f, bottom.y - 1}}, 0.04f, false, 3), WHITE,
                 {.outlined = false});
    }
    return goal;
}

Model VaultingBox() {
    Model box;
    for (int i = 0; i < 4; ++i) {
        box.Box({2.3f - 0.22f * i, 0.5f, 2.6f}, i % 2 ? 0xC88848 : 0xA86C38, {0, 0.5f * i, 0})
            .Panel({0.5f, 0.14f}, INK, {0, 0.5f * i + 0.2f, -1.32f});
    }
    return box.SoftBox({1.6f, 0.6f, 2.7f}, 0.25f, PAPER, {0, 1.9f, 0});
}

Model Mat(Paint cloth) {
    Model mat;
    mat.SoftBox({2.6f, 0.4f, 4.6f}, 0.18f, cloth);
    for (float z : {-1.1f, 0.f, 1.1f}) mat.Patch({2.2f, 0.06f}, PAPER, {0, 0.42f, z});
    return mat;
}

// The paper band is a second cone kept about 0.02 wider than the first. At height 0.62 the main
// cone has narrowed to 0.28 and the band is 0.3; at 0.92 they are 0.21 and 0.23. Changing one
// slope would let the band sink in.
Model MarkerCone(Paint paint) {
    return Model()
        .Box({1.1f, 0.12f, 1.1f}, paint)
        .Cone(0.42f, 0.08f, 1.5f, paint)
        .Cone(0.3f, 0.23f, 0.3f, PAPER, {0, 0.62f, 0});
}

void Build(Scenery& set) {
    AddRoom(set, {.wall = 0xF4E8D0, .wainscot = 0xC89060, .halfWidth = HALF_WIDTH, .height = 24});
    AddPlatform(set);
    for (float side : BOTH_SIDES) {
        set.solid.Put(BasketballGoal(), OnWall(side * 10.8f, 6.4f, 0.4f));
        set.solid.Put(Bunting(15, 1.6f, 12), OnWall(side * 7.6f, 22, 3));
        for (int rung = 0; rung < 9; ++rung)
            set.flat.Panel({3.2f, 0.18f}, DARK_WOOD, OnWall(side * 15, 0.8f + 0.85f * rung, 0.2f));
        for (float x : {13.4f, 16.6f}) set.solid.Box({0.25f, 8.2f, 0.3f}, WOOD, OnWall(side * x, 0, 0.3f));
        set.flat.Patch({0.22f, 38}, 0x58A878, {side * 4.6f, 0.03f, 5}).Patch({0.22f, 38}, PAPER, {side * 8, 0.03f, 5});
        for (float z : {10.f, 18.f}) set.flat.Put(Window({6, 5}), {side * (HALF_WIDTH - 0.05f), 15, z + 6}, side * 90);
    }
    // These lines lie at 0.04 and the lengthwise ones at 0.03, so the two sets never share a plane
    // where they cross.
    for (float z : {-7.9f, 14.f, 24.f}) set.flat.Patch({2 * HALF_WIDTH, 0.3f}, z == 14 ? RED : PAPER, {0, 0.04f, z});
    for (float x : {-12.f, -4.f, 4.f, 12.f}) set.flat.Put(Window({6, 4.5f}), OnWall(x, 15.4f));
    set.solid.Box({2 * HALF_WIDTH, 0.5f, 1.6f}, 0x78B098, OnWall(0, 13.6f, 0.8f))
        .Box({2 * HALF_WIDTH, 0.16f, 0.16f}, 0x78B098, OnWall(0, 15.8f, 1.5f));
    // Bars start on the gallery floor, 13.6 + 0.5 = 14.1, and reach the handrail at 15.8. They run
    // from x -16 to 16, one unit inside either wall.
    for (float x = 1 - HALF_WIDTH; x < HALF_WIDTH; ++x) set.flat.Panel({0.12f, 1.7f}, 0x5C9480, OnWall(x, 14.1f, 1.5f));
}

void Gymnastics(Scenery& set) {
    set.Stand(VaultingBox(), {-6.4f, 15}, -12);
    set.Stand(Mat(GREEN), {-8.6f, 9.5f}, -6);
    set.Stand(Mat(BLUE), {6.4f, 13}, 8);
    set.Stand(Mat(RED), {8.6f, 0}, -3);
    set.Stand(PlayBall(YELLOW), {-4, -3});
}

void BallGames(Scenery& set) {
    // Serves as both colour and angle index: balls 0, 3 and 6 are blue, and a ball is turned 50
    // degrees more than the one before.
    int i = 0;
    for (const Vec2& at : {Vec2(-5.6f, 9.8f), {-7, 15}, {-5.9f, 17}, {6, 11}, {7.2f, 16}, {3.5f, -2}, {-3.5f, 3}}) {
        set.Stand(PlayBall(i % 3 ? ORANGE : BLUE), at, 50 * i, 1.3f);
        ++i;
    }
}

void RelayRace(Scenery& set) {
    for (float z : {-4.f, 3.f, 10.f, 15.f, 20.f}) {
        set.Stand(MarkerCone(RED), {-3.6f - std::max(z, 0.f) / 9, z});
        set.Stand(MarkerCone(BLUE), {3.6f + std::max(z, 0.f) / 9, z});
    }
}

}  // namespace

Place Gym() {
    return {.id = "gym",
            .name = "体育館コート",
            .desk = DeskType::PINGPONG_TABLE,
            .hasGraffiti = true,
            .build = Build,
            .patterns = {Gymnastics, BallGames, RelayRace}};
}

}  // namespace brisken::stages
