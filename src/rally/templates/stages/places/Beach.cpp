/*
 * Sets up a beach whose sea is made of two parts: a flat surface from the shore to the horizon and
 * a strip painted upright on the sky. Surf and wave crests get nodes of their own, because
 * animation components move them. Build lays out the sea, the island and the palms, and each
 * pattern adds its own things to the sand. What stands on the sky is ordered by its InSky layer,
 * so the island's foot can hide behind the painted sea.
 */
#include "engine/ui/Sprite.h"
#include "match/SwimsuitCrowd.h"
#include "rally/scenery/SeaWaveAnimation.h"
#include "rally/scenery/SeaWaveSwingAnim.h"
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float SHORE = 29;      // z where the surf starts from
constexpr float SEA_HEIGHT = 4;  // of the part that is painted on the sky
constexpr uint32_t SHALLOWS = 0x48D4DC, SEA = 0x30A8E4, DEEP = 0x2480D4, SAND = 0xF0CC88;

void AddSea(Scenery& set) {
    // The surface ends at the horizon in the colour with which the upright strip begins, so the
    // bend between them does not show.
    set.flat.Fade({SET_WIDTH, HORIZON - SHORE}, SHALLOWS, SEA, {0, 0.05f, SHORE}, FACE_UP);
    set.flat.Fade({SET_WIDTH, SEA_HEIGHT}, SEA, DEEP, InSky(0, 0, 4));

    // Stretches the surf sprite to the full width of the set.
    constexpr float SURF_SCALE = SET_WIDTH / SeaWaveAnimation::WIDTH;
    const auto surf = AddSprite(set.node, "beach_surf",
                                {.at = {0, 0.12f, SHORE + 0.3f},
                                 .size = Vec2(SeaWaveAnimation::WIDTH, SeaWaveAnimation::HIGH_WATER),
                                 .scale = SURF_SCALE,
                                 .pivot = pivots::TOP});
    // Lying face up, the sprite has its top pointing away from the player. As the top is also the
    // pivot, that edge stays at z = 29.3 and the surf reaches from there up the beach.
    surf->node.SetLocalEuler(FACE_UP);
    surf->renderQueue = GROUND_SHADE;
    const auto wash = surf->node.Add<SeaWaveAnimation>();
    wash->waveSprite = surf;
    wash->animTime = 2.6f;

    for (int row = 0; row < 3; ++row) {
        Model crests;
        // Each row starts 2.3 further right, so that the crests do not line up in columns. After
        // the enlargement by 2.5 they begin at x = -35, -29.25 and -23.5.
        for (float x = 2.3f * row - 14; x < 14; x += 3.4f) {
            crests.Cutout({{-0.5f, 0}, {-0.2f, 0.05f}, {0, 0.15f}, {0.2f, 0.05f}, {0.5f, 0}, {0, 0.02f}}, 0xC8F4FF,
                          {x, 0, 0});
        }
        // Built small and enlarged, so that the short swing shows from the desk.
        const Node strip = set.node.AddChild("Crests", {0, 0.1f, SHORE + 3 + 5 * row});
        strip.SetLocalScale(Vec3(2.5f));
        // The rows get times of 1.3, 1.6 and 1.9, which keeps them from swinging in step.
        AddMesh(strip, Share(std::move(crests)), {.lit = false})->node.Add<SeaWaveSwingAnim>()->time =
            1.3f + 0.3f * row;
    }
}

Model Palm() {
    constexpr Vec3 TOP{1.6f, 8, 0};
    Model palm, frond;
    palm.Rod(shape::Smooth(std::vector<Vec3>{{0, 0, 0}, {0.3f, 3, 0}, {0.8f, 5.6f, 0}, TOP}, 2, false), 0.36f,
             0xC08C58);
    // The frond grows from its origin towards +x, so that merging it at TOP with different turns
    // fans it out from the trunk.
    frond.Slab({{0, -0.1f}, {1.4f, 0.1f}, {2.6f, -0.4f}, {3.5f, -1.5f}, {3.1f, 0.1f}, {2.2f, 0.9f}, {1, 0.9f}}, 0.3f,
               0x40B868);
    // Integer division makes three pairs of opposite fronds. Fronds 0 and 1 have yaws of -40 and
    // 140 and rise by 28 degrees, the next pair by 4, and the last pair droops by 20.
    for (int i = 0; i < 6; ++i)
        palm.Merge(frond, {.at = TOP, .turn = {0, i % 2 * 180 + (i / 2 - 1) * 40, 28 - i / 2 * 24}});
    return palm.Sphere(0.4f, DARK_WOOD, TOP + Vec3(-0.3f, -0.4f, -0.4f))
        .Sphere(0.4f, DARK_WOOD, TOP + Vec3(0.4f, -0.45f, -0.3f));
}

Model Parasol(Paint stripe) {
    constexpr int GORES = 10;
    // Half a gore's angle is 18 degrees, which gives an edge of about (2.19, 0.71).
    const Vec2 edge = shape::OnCircle(0.5f / GORES) * 2.3f;
    Model parasol;
    for (int i = 0; i < GORES; ++i) {
        // Tipped by 112 degrees, a gore reaches only 0.927 of its length outwards. The factor 1.08
        // makes up for that, so neighbours still meet at the rim. An even number of gores keeps
        // the two colours alternating all the way round.
        parasol.Slab({{0, 0}, {edge.y, edge.x * 1.08f}, {-edge.y, edge.x * 1.08f}}, 0.06f, i % 2 ? stripe : PAPER,
                     {0, 4, 0}, {112, 360 * i / GORES, 0});
    }
    return parasol.Post(0.07f, 4.25f, PAPER);
}

Model Yacht() {
    return Model()
        .Slab({{-1.1f, 0}, {1.1f, 0}, {1.6f, 0.6f}, {-1.5f, 0.6f}}, 0.8f, RED)
        .Slab({{0.1f, 0.8f}, {1.4f, 0.8f}, {0.1f, 3.4f}}, 0.06f, YELLOW)
        .Slab({{-0.1f, 0.8f}, {-0.1f, 2.8f}, {-1.2f, 0.8f}}, 0.06f, PAPER);
}

Model Crab() {
    Model crab{.sides = 8};
    crab.Blob({0.65f, 0.36f, 0.48f}, RED, {0, 0.4f, 0});
    for (float side : BOTH_SIDES) {
        crab.Blob({0.26f, 0.32f, 0.2f}, RED, {side * 0.85f, 0.85f, -0.2f})
            .Sphere(0.15f, WHITE, {side * 0.22f, 0.85f, -0.25f});
        for (float z : {-0.15f, 0.2f})
            crab.Rod({{side * 0.5f, 0.35f, z}, {side * 0.95f, 0.3f, z}, {side * 1.05f, 0, z}}, 0.06f, RED);
    }
    // The eyes' spacing is twice the 0.22 of the white balls, and z = -0.41 puts them just before
    // the balls' front at -0.4.
    return crab.Eyes(0.44f, 0.06f, {0, 0.88f, -0.41f});
}

Model Starfish(Paint paint) {
    return Model().Slab(shape::Smooth(shape::Star(5, 0.65f, 0.3f), 2, true), 0.16f, paint, {0, 0.1f, 0}, FACE_UP);
}

void AddIsland(Scenery& set) {
    // Both dots reach below SEA_HEIGHT, but their layers, 2 and 3, lie behind the painted sea on
    // layer 4, so only the tops show as hills.
    set.flat.Dot({5, 1.9f}, 0x48B484, InSky(-6.5f, SEA_HEIGHT - 0.3f, 2))
        .Dot({2.6f, 1.1f}, 0x60C48C, InSky(-2.6f, SEA_HEIGHT - 0.2f, 3));
    // The lighthouse is stacked by height: the tower ends at 5.3 + 2.2 = 7.5, where the lamp
    // starts, and the lamp ends at 7.9, where the roof starts. Layer 9 brings the solid shapes in
    // front of the flat ones.
    set.solid.Cone(0.55f, 0.36f, 2.2f, PAPER, InSky(-7, 5.3f, 9)).Cone(0.5f, 0.43f, 0.6f, RED, InSky(-7, 6, 9));
    set.solid.Post(0.32f, 0.4f, YELLOW, InSky(-7, 7.5f, 9)).Cone(0.55f, 0, 0.55f, RED, InSky(-7, 7.9f, 9));
}

void Build(Scenery& set) {
    set.node.Add<SwimsuitCrowd>();
    AddSky(set, 0xE0F8FF, 0x78D0FF, 0x2C94F4);
    AddClouds(set);
    AddSea(set);
    AddIsland(set);
    set.flat.Dot({2.8f, 2.8f}, 0x9CD8F4, InSky(9, 15, 2)).Dot({2, 2}, 0xFFE878, InSky(9, 15, 3));
    set.Drift(Yacht(), {2, 0, 43}, {7, 0, 43}, 14);
    set.solid.Put(Palm(), {-10.2f, 0, 18}).Put(Palm(), {-15, 0, 15}, 0, 1.25f);
    // Palms lean towards +x, so the one on the right is mirrored to lean towards the middle as
    // well. Put takes only one scale for all axes, hence Merge.
    set.solid.Merge(Palm(), {.at = {10.6f, 0, 18}, .scale = {-1.1f, 1.1f, 1.1f}});
    for (const Vec2& at : {Vec2(-4.1f, -4), {4.1f, 4}, {-4.1f, 8}})
        set.solid.Put(Starfish(at.x < 0 ? ORANGE : PINK), {at.x, 0, at.y}, 20 * at.y);
}

void Sunbathing(Scenery& set) {
    set.Stand(Parasol(RED), {-7, 13});
    // Put instead of Stand, so the towel casts no shadow; its stripe lies 0.02 higher to stay
    // visible.
    set.solid.Put(Model().Patch({2, 3.6f}, BLUE, {}).Patch({2, 0.5f}, PAPER, {0, 0.02f, -1.1f}), {3.6f, 0.05f, -2}, 8);
    set.Stand(Model().Ring(0.85f, 0.36f, YELLOW, {0, 0.36f, 0}), {6.2f, 12});
    set.Stand(PlayBall(BLUE), {-3.8f, 2}, 0, 1.2f);
}

void Sandcastle(Scenery& set) {
    Model castle;
    castle.Box({2.2f, 1.1f, 1.6f}, SAND)
        .Post(0.6f, 2.2f, SAND)
        .Cone(0.75f, 0, 0.9f, SAND, {0, 2.2f, 0})
        .Panel({0.5f, 0.75f}, DARK_WOOD, {0, 0, -0.82f});
    for (float side : BOTH_SIDES) castle.Cone(0.5f, 0.38f, 1.6f, SAND, {side * 1.1f, 0, -0.6f});
    // The flag starts at 3.05, just inside the tip of the roof at 3.1.
    set.Stand(castle.Cutout({{0, 0}, {0.7f, 0.25f}, {0, 0.5f}}, RED, {0, 3.05f, 0}), {6.6f, 13}, 14);
    set.Stand(Bucket(RED), {3.8f, -1});
    set.Drift(Crab(), {-7.4f, 0, 12}, {-5.4f, 0, 12}, 2.5f);
}

void Watermelons(Scenery& set) {
    Model melon;
    melon.Sphere(0.85f, 0x48B858, {0, 0.85f, 0});
    // Each stripe is a thin hoop of radius 0.86 around the 0.85 melon, turned upright. Three hoops
    // 60 degrees apart show as six stripes.
    for (float yaw : {15.f, 75.f, 135.f}) {
        melon.Add(shape::Lathe({{0.86f, -0.07f}, {0.86f, 0.07f}}, 14), 0x205838,
                  {.at = {0, 0.85f, 0}, .turn = {90, yaw, 0}});
    }
    for (const Vec2& at : {Vec2(-6, 12), {-3.5f, 1}}) set.Stand(melon, at);
    set.Stand(Parasol(GREEN), {7, 13});
    set.Drift(Crab(), {4.4f, 0, -2}, {5.6f, 0, -2}, 2);
}

}  // namespace

Place Beach() {
    return {.id = "beach",
            .name = "ビーチコート",
            .desk = DeskType::CRAFT,
            .build = Build,
            .patterns = {Sunbathing, Sandcastle, Watermelons}};
}

}  // namespace brisken::stages
