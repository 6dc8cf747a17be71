/*
 * Builds a base on the Moon under a starry sky, with a rocket, a dome, craters and a drifting
 * saucer. The model functions return self-contained shapes centred on their own origin, and Build
 * and the patterns decide where they stand, how they turn and how large they are. Moon() passes
 * these recipes out as pointers, with Build meant to run before the chosen pattern on the same
 * Scenery.
 */
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr uint32_t DUST = 0xA4A2C8;

// The turned profile rises to a rim at 0.36 and stops at radius 0.75 without a floor. The dark
// disc is slightly wider, 0.8, so it closes that hole.
Model Crater() {
    return Model{.sides = 14}
        .Lathe({{1.5f, 0}, {1.15f, 0.36f}, {1, 0.36f}, {0.75f, 0.06f}}, DUST)
        .Spot({0.8f, 0.8f}, 0x686690, {0, 0.08f, 0});
}

Model Rocket() {
    Model rocket{.sides = 14};
    // Both profiles include the point (1.2, 7), so the red nose meets the pale hull without a gap.
    rocket.Lathe({{0, 1.2f}, {1, 1.2f}, {1.55f, 3.2f}, {1.6f, 5}, {1.2f, 7}}, 0xF0ECF4)
        .Lathe({{1.2f, 7}, {0.7f, 8.2f}, {0, 9.2f}}, RED);
    rocket.Cone(0.95f, 0.6f, 0.8f, CHARCOAL, {0, 0.4f, 0})
        .Post(0.8f, 0.3f, RED, {0, 5.2f, -1.35f}, TOWARD_PLAYER)
        .Dot({0.58f, 0.58f}, 0x70D0F8, {0, 5.2f, -1.67f});
    // The fin outline starts 1.1 out from the axis, so turning it about the origin carries it
    // round the hull. The steps are 110, 110 and 140 degrees.
    for (float yaw : {-20.f, 90.f, 200.f})
        rocket.Slab({{1.1f, 1.6f}, {2, 1}, {2.3f, 0}, {2.7f, 1.8f}, {1.5f, 3.6f}}, 0.25f, RED, {}, {0, yaw, 0});
    return rocket;
}

Model Base() {
    Model base{.sides = 16};
    // The dome starts at height 1.2, the top of the drum below it, and at radius 3, which leaves a
    // ledge of 0.3.
    base.Post(3.3f, 1.2f, 0xD8DCEC).Lathe({{3, 1.2f}, {2.7f, 2.5f}, {1.9f, 3.6f}, {0.9f, 4.15f}, {0, 4.3f}}, 0x68C8E8);
    base.SoftBox({1.8f, 2, 1.6f}, 0.5f, ORANGE, {0, 0, -3}).Panel({0.9f, 1.3f}, 0xFFF0A0, {0, 0.2f, -3.82f});
    base.Post(0.1f, 2, STEEL, {0, 4.2f, 0})
        .Lathe({{0, 0}, {0.8f, 0.2f}, {1.4f, 0.7f}, {0, 0.35f}}, 0xD8DCEC, {0, 6, 0}, {-50, -35, 0});
    return base;
}

Model Saucer() {
    Model saucer{.sides = 14};
    saucer.Blob({1.8f, 0.45f, 1.8f}, PURPLE, {})
        .Sphere(0.8f, 0x90F0C8, {0, 0.4f, 0})
        .Eyes(0.5f, 0.1f, {0, 0.75f, -0.8f});
    for (float x : {-1.f, 0.f, 1.f}) saucer.Dot({0.16f, 0.16f}, YELLOW, {x, 0, -1.82f});
    return saucer;
}

Model Alien(Paint skin) {
    Model alien;
    alien.Blob({0.8f, 0.68f, 0.7f}, skin, {0, 1.4f, 0}).Eyes(0.6f, 0.12f, {0, 1.5f, -0.7f});
    for (float x : {-1.f, -0.35f, 0.35f, 1.f})
        alien.Rod({{0.35f * x, 1, -0.1f}, {0.45f * x, 0.4f, -0.2f}, {0.9f * x, 0.1f, -0.3f}}, 0.13f, skin);
    return alien.Post(0.04f, 0.5f, skin, {0, 2, 0}).Sphere(0.16f, YELLOW, {0, 2.55f, 0});
}

void AddVisitor(Scenery& set) {
    set.Drift(Saucer(), {-9, 15, 34}, {-4, 18, 34}, 4);
}

void Build(Scenery& set) {
    AddSky(set, 0x403C90, 0x1C1C58, 0x0C0C2C);
    AddStars(set, 170);
    set.Picture("moon_earth", 13, InSky(0.5f, 4.6f, 2));
    set.Picture("moon_planet", 9, InSky(10, 19, 2));
    AddHills(set, 0x64628C, 2.4f, 11, 4);
    AddHills(set, 0x8C8AB0, 1.1f, 17, 5);
    set.Stand(Rocket(), {8.6f, 29}, 10, 1.1f);
    set.Stand(Base(), {-10, 31}, -20, 1.2f);
    // Here y is the depth on the floor and z is the scale, so (-2, 29, 1.4) becomes a crater at x
    // -2, depth 29, enlarged 1.4 times.
    for (const Vec3& crater : {Vec3(-2, 29, 1.4f),
                               {3, 36, 1.7f},
                               {-7.4f, 18, 1.3f},
                               {7.6f, 19, 1.1f},
                               {8.3f, 3, 0.9f},
                               {-8.5f, -3, 1},
                               {16, 26, 2},
                               {-8.1f, 8.5f, 0.8f}}) {
        set.solid.Put(Crater(), {crater.x, 0, crater.y}, 0, crater.z);
    }
    set.SingleOnly(AddVisitor);
}

void RiceCakes(Scenery& set) {
    set.Stand(Rabbit(), {-6.4f, 13.5f}, -25, 1.2f);
    set.Stand(Rabbit(), {6.6f, 15}, 25, 1.2f);
    const Model mortar = Model()
                             .Lathe({{0, 0}, {0.75f, 0}, {0.6f, 0.5f}, {0.85f, 1.1f}, {0, 1.1f}}, WOOD)
                             .Blob({0.6f, 0.35f, 0.6f}, WHITE, {0, 1.15f, 0});
    for (const Vec2& at : {Vec2(6, 11.5f), {-3.6f, 2}}) set.Stand(mortar, at);
}

void Visitors(Scenery& set) {
    // The alien at x 1.5 is pink like the one on the left because the colour changes at 2, not at
    // the centre line.
    for (const Vec2& at : {Vec2(-6.4f, 13), {6.4f, 14}, {4.8f, -2}, {1.5f, 28}})
        set.Stand(Alien(at.x < 2 ? PINK : GREEN), at, 3 * at.x, 1.1f);
}

void Crystals(Scenery& set) {
    int color = 0;
    for (const Vec2& at : {Vec2(-6.4f, 13), {6.2f, 11}, {6.8f, 15}, {3.8f, -2}, {-3.8f, 2.5f}, {2, 28}}) {
        Model cluster{.sides = 5};
        const Color gem = Lighter(std::array{BLUE, PINK, PURPLE}[color++ % 3], 0.2f);
        for (float lean : {-32.f, 4.f, 36.f}) {
            // Leaning crystals are shorter: 1.4 at -32 degrees, 2.1 at 4 and 1.3 at 36. The
            // shoulder sits 0.6 below the tip, so the length has to stay above 0.6.
            const float length = 2.2f - std::abs(lean) / 40;
            cluster.Lathe({{0.22f, 0}, {0.38f, length - 0.6f}, {0, length}}, gem, {}, {0, 0, lean});
        }
        // The colour index has already moved on here, so the clusters turn by 20, 40 and so on up
        // to 120 degrees.
        set.Stand(cluster, at, 20 * color);
    }
}

}  // namespace

Place Moon() {
    return {.id = "moon",
            .name = "月面コート",
            .desk = DeskType::SCIENCE,
            .isNight = true,
            .build = Build,
            .patterns = {RiceCakes, Visitors, Crystals}};
}

}  // namespace brisken::stages
