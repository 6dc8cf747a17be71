/*
 * Sets up a view into a big tank: painted water, corals and swimmers lie beyond GLASS_Z, and a
 * flat wall with an arched opening stands before them. Build makes the tank and its wall, while
 * the three patterns dress the floor on the near side with penguins, pools or small tanks.
 * Creatures that move are loose nodes driven by tweens; the rest joins the shared meshes. Fish
 * have their eyes and markings on the -z side only, so that side has to stay towards the player.
 */
#include "engine/tween/Tween.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float GLASS_Z = 25, SILL = 1.1f;
constexpr uint32_t FRAME = 0x203C68;

// Swimmers face +x.
Model Fish(Paint skin) {
    Model fish{.sides = 8};
    fish.Blob({0.75f, 0.5f, 0.2f}, skin, {}).Slab({{-0.55f, 0}, {-1.2f, 0.45f}, {-1.2f, -0.45f}}, 0.08f, skin);
    // The body reaches z = -0.2, so the stripe at -0.21 just clears it.
    return fish.Dot({0.08f, 0.08f}, INK, {0.42f, 0.1f, -0.2f}).Dot({0.1f, 0.4f}, PAPER, {0, 0, -0.21f});
}

Model Shoal(Paint skin) {
    Model shoal;
    // The other fish trail behind the first, towards -x, to about x = -5.
    for (const Vec2& at : {Vec2(0, 0), {-1.8f, 1}, {-2.2f, -0.8f}, {-4, 0.3f}}) shoal.Put(Fish(skin), {at, 0}, 0, 0.8f);
    return shoal;
}

Model WhaleShark() {
    constexpr uint32_t SKIN = 0x4870B0;
    Model shark{.sides = 14};
    // The profile is given as radius and height, then laid down so that its top end, the head,
    // points to +x: the body runs from x = -5.5 to 4.9.
    shark.Lathe({{0, -5.5f}, {0.5f, -5}, {1.3f, -2}, {1.8f, 1}, {1.7f, 3}, {1.2f, 4.3f}, {0, 4.9f}}, SKIN, {},
                TO_THE_RIGHT);
    shark.Blob({3.9f, 1.1f, 1.5f}, 0xB8D8F0, {0.9f, -0.75f, -0.15f});
    shark.Slab({{-4.6f, 0}, {-7, 2.3f}, {-6.2f, 0}, {-6.7f, -1.6f}}, 0.25f, SKIN)
        .Slab({{0.6f, 1.5f}, {-1.6f, 2.9f}, {-1.5f, 1.2f}}, 0.25f, SKIN);
    shark.Slab({{2, -0.6f}, {0.4f, -0.6f}, {-0.7f, -2.6f}}, 0.2f, SKIN, {0, 0, -1.8f})
        .Dot({0.17f, 0.17f}, 0x182038, {3.5f, 0.2f, -1.7f});
    // Two staggered rows of spots run towards the tail: the first is at (2.6, 0.3), the second at
    // (2.18, 0.83). Their z of -1.82 clears the widest radius, 1.8.
    for (int i = 0; i < 12; ++i)
        shark.Dot({0.13f, 0.13f}, 0xA8CCF0, {2.6f - 0.42f * i, 0.3f + 0.55f * (i % 2) - 0.02f * i, -1.82f});
    return shark;
}

Model Jellyfish(Paint bell) {
    Model jelly;
    jelly.Lathe({{0, 0}, {0.9f, 0}, {0.8f, 0.5f}, {0.45f, 0.85f}, {0, 0.95f}}, bell)
        .Eyes(0.5f, 0.07f, {0, 0.35f, -0.88f});
    // The tentacles hang 1.5 below the origin, so a jellyfish must be placed at least that high,
    // times its scale.
    for (float x : {-0.5f, 0.f, 0.5f})
        jelly.Rod({{x, 0, 0}, {x + 0.15f, -0.5f, 0}, {x - 0.1f, -1, 0}, {x + 0.1f, -1.5f, 0}}, 0.07f, bell);
    return jelly;
}

Model Coral(Paint paint) {
    Model coral;
    for (float x : {-1.f, 0.1f, 1.f}) {
        // The middle branch grows tallest: the tips are at 1.8, 2.7 and 1.8.
        const Vec3 tip{x, 2.8f - std::abs(x), 0};
        coral.Rod({{0, 0, 0}, {0.8f * x, 0.9f, 0}, tip}, 0.24f, paint).Add(shape::Sphere(0.32f, 6), paint, {.at = tip});
    }
    return coral;
}

Model Penguin() {
    constexpr uint32_t COAT = 0x48588C;
    Model penguin;
    penguin.Blob({0.7f, 1, 0.62f}, COAT, {0, 1, 0})
        .Blob({0.54f, 0.76f, 0.4f}, WHITE, {0, 0.98f, -0.3f})
        .Eyes(0.4f, 0.06f, {0, 1.45f, -0.66f});
    penguin.sides = 6;
    // This turn has the opposite sign to the cat's ears: the flippers' tops lean inwards and their
    // lower ends spread.
    for (float side : BOTH_SIDES) {
        penguin.Blob({0.12f, 0.5f, 0.25f}, COAT, {side * 0.78f, 0.9f, 0}, {0, 0, side * 25})
            .Blob({0.24f, 0.1f, 0.3f}, ORANGE, {side * 0.28f, 0.08f, -0.4f});
    }
    return penguin.Cone(0.13f, 0, 0.3f, ORANGE, {0, 1.25f, -0.62f}, TOWARD_PLAYER);
}

// Crosses the whole tank, from beyond one side of the view to beyond the other, again and again.
void AddSwimmer(Scenery& set, const Model& swimmer, float y, float z, float heading, float speed) {
    constexpr float OFFSTAGE = 34;
    // The heading must be 1 or -1, as it is also the scale. At speed 2.4 the 68 units take about
    // 28 seconds. When the leader of a shoal arrives at 34, its last fish is still past 29, so the
    // jump back to the start goes unseen.
    const Node node = set.Loose(swimmer, {-heading * OFFSTAGE, y, z})->node;
    // Mirrors the swimmer instead of turning it round, which would hide its eyes and markings.
    node.SetLocalScale({heading, 1, 1});
    Tween::MoveTo(node, {X = heading * OFFSTAGE, TIME = 2 * OFFSTAGE / speed, IS_LOCAL = true, EASE_TYPE = Ease::linear,
                         LOOP_TYPE = LoopType::loop});
}

void Build(Scenery& set) {
    AddSky(set, 0x1C68B4, 0x2094D8, 0x68E0F0);
    AddHills(set, 0x1C60A8, 6, 13, 2);
    // The tank floor runs from the glass to the horizon and ends in the sky's lowest colour, so
    // that the two merge.
    set.flat.Fade({SET_WIDTH, HORIZON - GLASS_Z}, 0x78C0CC, 0x1C68B4, {0, 0.05f, GLASS_Z}, FACE_UP);
    // The shafts of light start at y = 9, where the sky has reached its middle colour, and in that
    // same colour, so their lower ends do not show.
    for (float x : {-17.f, -8.f, 2.f, 11.f}) set.flat.Fade({2.6f, 30}, 0x2094D8, 0x88F0F8, InSky(x, 9), {0, 0, -12});
    RandomStream random(5);
    for (int i = 0; i < 12; ++i) {
        // Corals alternate between left and right while moving outwards: x = -3, 4.3, -5.6 and so
        // on to 17.3.
        const float x = (i % 2 ? 1 : -1) * (3 + 1.3f * i), z = random.Range(29.f, 36.f);
        set.solid.Put(Coral(Rainbow(i + 4)), {x, 0, z}, 0, 1 + 0.08f * i)
            .Put(Rock(0x5884B0), {x + 1, 0, z - 1}, 40 * i, 1.2f);
    }
    set.Drift(WhaleShark(), {-3, 5.2f, 40}, {3, 6, 40}, 9);
    AddSwimmer(set, Shoal(YELLOW), 8, 32, -1, 2.4f);
    AddSwimmer(set, Shoal(ORANGE), 14, 34, 1, 1.8f);
    set.Drift(Jellyfish(PINK), {-8.5f, 6, 28}, {-8.5f, 8, 28}, 3);
    set.Drift(Jellyfish(0xC8A8F8), {8.5f, 13, 29}, {8.5f, 7, 29}, 7);
    set.Drift(Shoal(RED), {-5, 17, 36}, {-3, 18, 36}, 4);

    set.solid.Box({SET_WIDTH, SILL, 1}, FRAME, {0, 0, GLASS_Z})
        .Panel({SET_WIDTH, 0.14f}, 0x88F0F8, {0, SILL - 0.35f, GLASS_Z - 0.52f});
    std::vector<Vec2> wall{{30, 0}, {30, 28}, {0, 28}};
    // Half of the opening: the arc drops from (0, 21) to (12, 10), and the next point takes the
    // edge straight down to the floor. The loop counts down so that the outline continues from (0,
    // 28) without crossing itself.
    for (int i = 8; i >= 0; --i) wall.push_back(shape::OnCircle(i / 32.f) * Vec2(12, 11) + Vec2(0, 10));
    wall.push_back({12, 0});
    for (float side : BOTH_SIDES) {
        // The halves meet at x = 0, the left one being the right one mirrored.
        set.flat.Merge(Model().Cutout(wall, FRAME), {.at = {0, 0, GLASS_Z}, .scale = {side, 1, 1}});
        for (float y : {5.f, 11.f}) {
            set.flat.Dot({2, 2}, 0x4878B0, {side * 16, y, GLASS_Z - 0.05f})
                .Dot({1.7f, 1.7f}, 0x48C8E8, {side * 16, y, GLASS_Z - 0.1f});
            set.solid.Put(Fish(y > 8 ? PINK : YELLOW), {side * 16 + 0.2f, y, GLASS_Z - 0.4f});
        }
    }
}

void PenguinParade(Scenery& set) {
    for (const Vec2& at : {Vec2(-6.6f, 15), {-5.8f, 11}, {6.4f, 14}, {5.6f, 10.3f}, {3.3f, -1}, {-3.3f, 2}})
        set.Stand(Penguin(), at, 4 * at.x, at.y > 12 ? 1.25f : 0.9f);
}

void TouchPools(Scenery& set) {
    Model pool{.sides = 16};
    pool.Post(1.4f, 0.8f, 0xA8C8E0).Spot({1.2f, 1.2f}, 0x48C8E8, {0, 0.82f, 0});
    pool.Cutout(shape::Star(5, 0.5f, 0.22f), ORANGE, {-0.4f, 0.85f, -0.2f}, FACE_UP)
        .Put(Coral(PINK), {0.5f, 0.8f, 0.4f}, 0, 0.4f);
    for (const Vec2& at : {Vec2(-6.4f, 13), {6.4f, 13}, {5.2f, -1}, {-5.2f, 2}}) set.Stand(pool, at, 10 * at.x);
}

void JellyfishTanks(Scenery& set) {
    for (const Vec2& at : {Vec2(-6.4f, 13), {6.4f, 13}, {5, 0}, {-5, 0}}) {
        // The tentacles end at 2 - 0.8 * 1.5 = 0.8, clear of the base, which is 0.5 high.
        set.Stand(Model()
                      .Post(1.1f, 0.5f, FRAME)
                      .Spot({0.95f, 0.95f}, 0x88F0F8, {0, 0.52f, 0})
                      .Put(Jellyfish(at.x < 0 ? YELLOW : PINK), {0, 2, 0}, 0, 0.8f),
                  at);
        // The glass blends, so it belongs in the sheer mesh; added after Stand, it is drawn over
        // the shadow.
        set.sheer.Lathe({{1, 0.5f}, {1, 3.2f}, {0, 3.2f}}, Color::Hex(0x88F0F8, 0.3f), {at.x, 0, at.y});
    }
}

}  // namespace

Place Aquarium() {
    return {.id = "aquarium",
            .name = "水族館コート",

            .build = Build,
            .patterns = {PenguinParade, TouchPools, JellyfishTanks}};
}

}  // namespace brisken::stages
