/*
 * Builds a music room with a grand piano, a harp, stacked speakers and a chalkboard, and fills the
 * floor with smaller instruments. Build keeps its pieces at z 19 and beyond, while the three
 * patterns share one set of nearer spots through SetOut and differ just in the list they pass.
 * MusicRoom() sets no desk, so the default in Place applies.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr uint32_t EBONY = 0x38344C, BRASS = 0xFFC840;

Model GrandPiano() {
    const std::vector<Vec2> body{{-3, -1.6f}, {3, -1.6f},    {3, 0},     {2.4f, 0.8f}, {0.8f, 1.3f},
                                 {0, 2.6f},   {-1.2f, 3.3f}, {-2.4f, 3}, {-3, 2}};
    Model piano, lid;
    piano.Slab(body, 1.2f, EBONY, {0, 2.5f, 0}, FACE_UP).Box({6, 0.4f, 1.1f}, EBONY, {0, 1.9f, -2.1f});
    piano.Box({5.5f, 0.22f, 0.95f}, WHITE, {0, 2.25f, -2.2f});
    for (int key = 0; key < 16; ++key) {
        // Leaves out keys 2, 6, 9 and 13, which groups the remaining twelve in twos and threes
        // like the black keys of a keyboard.
        if (key % 7 != 2 && key % 7 != 6) piano.Patch({0.18f, 0.6f}, EBONY, {0.33f * key - 2.45f, 2.5f, -2});
    }
    piano.Merge(Model().Cutout(body, 0xD8A048), {.at = {0, 3.12f, 0}, .turn = FACE_UP, .scale = Vec3(0.88f)});
    // Shifts the lid by 3 so that its left edge lies on the origin, tilts it 27 degrees there,
    // then moves it back to x -3. Without the shift it would swing about its middle and cut into
    // the case. The brass prop ends at 5.7, just below the lid at that point.
    piano.Merge(lid.Slab(body, 0.14f, 0x504C68, {3, 0, 0}, FACE_UP), {.at = {-3, 3.2f, 0}, .turn = {0, 0, 27}});
    piano.Post(0.07f, 2.6f, BRASS, {2.2f, 3.1f, -0.5f}).Panel({1.5f, 1}, PAPER, {0, 3.1f, -1.55f}, {12, 0, 0});
    for (const Vec2& leg : {Vec2(-2.6f, -1.3f), {2.6f, -1.3f}, {-1.4f, 2.4f}})
        piano.Cone(0.16f, 0.32f, 2, EBONY, {leg.x, 0, leg.y});
    return piano;
}

Model Harp() {
    Model harp;
    harp.Post(1, 0.35f, BRASS).Post(0.22f, 7.4f, BRASS, {-0.6f, 0, 0}).Sphere(0.45f, BRASS, {-0.6f, 7.5f, 0});
    harp.Rod({{0, 0.3f, 0}, {3, 5.6f, 0}}, 0.3f, WOOD);
    harp.Rod(shape::Smooth(std::vector<Vec3>{{-0.6f, 7, 0}, {0.7f, 6.9f, 0}, {1.8f, 5.9f, 0}, {3, 5.7f, 0}}, 3, false),
             0.25f, BRASS);
    // The feet rise 0.74 for every 0.42 sideways, the same slope as the wooden rod from (0, 0.3)
    // to (3, 5.6). Lengths shrink faster than the feet rise, so the tops slope gently from 6.9
    // down to 5.85.
    for (int i = 0; i < 6; ++i) harp.Panel({0.06f, 6.4f - 0.95f * i}, PAPER, {0.42f * i, 0.5f + 0.74f * i, 0});
    return harp;
}

Model Drum(Paint shell) {
    Model drum{.sides = 14};
    drum.Post(0.95f, 1.1f, shell)
        .Post(1.02f, 0.16f, BRASS)
        .Post(1.02f, 0.16f, BRASS, {0, 1, 0})
        .Spot({0.88f, 0.88f}, PAPER, {0, 1.18f, 0});
    return drum.Rod({{-0.6f, 1.25f, -0.5f}, {0.5f, 1.25f, 0.3f}}, 0.06f, WOOD);
}

Model Xylophone() {
    Model xylophone = Table({3.2f, 1.5f, 1.1f}, DARK_WOOD, STEEL);
    for (int i = 0; i < 7; ++i) xylophone.Box({0.34f, 0.12f, 1.9f - 0.13f * i}, Rainbow(i), {0.43f * (i - 3), 1.5f, 0});
    return xylophone;
}

Model Horn() {
    return Model()
        .Lathe({{0, 0}, {0.8f, 0}, {0.35f, 0.45f}, {0.16f, 1.2f}, {0.1f, 2.4f}, {0.2f, 2.6f}, {0, 2.6f}}, BRASS)
        .Ring(0.4f, 0.08f, BRASS, {0.35f, 1.5f, 0}, FACE_UP);
}

Model MusicStand() {
    return Model()
        .Cone(0.5f, 0.08f, 0.25f, EBONY)
        .Post(0.06f, 2, EBONY)
        .Box({1.6f, 1.1f, 0.08f}, EBONY, {0, 1.9f, -0.15f}, {25, 0, 0})
        .Panel({1.35f, 0.9f}, PAPER, {0, 2.02f, -0.17f}, {25, 0, 0});
}

void Build(Scenery& set) {
    AddRoom(set, {.wall = 0xD8C8F0, .wainscot = 0x9484C0, .curtain = 0xD86078});
    set.solid.Put(Chalkboard({12, 5.4f}), OnWall(0, 4.4f));
    set.Picture("chalk_melody", 11.6f, OnWall(0, 7.1f, BOARD_FACE));
    set.Picture("music_masters", 17, OnWall(0, 12.8f));
    set.Stand(GrandPiano(), {-0.3f, 26.5f}, -14, 0.85f);
    set.Stand(Harp(), {7.8f, 27}, 0, 1.15f);
    for (float y : {0.f, 4.2f}) {
        set.solid.SoftBox({3.2f, 4.1f, 2}, 0.25f, DARK_WOOD, {-9, y, 28.6f});
        // Holds a height and a radius, not a position: the large cone sits 1.4 up with radius
        // 1.05, the small one 3.2 up with radius 0.5. The cabinet front is at z 27.6, so the discs
        // at 27.58 and 27.55 lie just ahead of it.
        for (const Vec2& cone : {Vec2(1.4f, 1.05f), {3.2f, 0.5f}}) {
            set.solid.Dot(Vec2(cone.y), EBONY, {-9, y + cone.x, 27.58f})
                .Dot(Vec2(0.4f * cone.y), STEEL, {-9, y + cone.x, 27.55f});
        }
    }
    for (float side : BOTH_SIDES) set.Stand(MusicStand(), {side * 7.4f, 19}, side * 20, 1.2f);
}

// Deals the instruments out over six spots and starts the list again when it runs out. Five
// instruments put the first one on the sixth spot as well; three are used twice over. The list
// must not be empty, since its size is the divisor.
void SetOut(Scenery& set, const std::vector<Model>& instruments) {
    size_t next = 0;
    for (const Vec2& at : {Vec2(-6.4f, 14.5f), {6.4f, 14.5f}, {-5.8f, 10.3f}, {5.8f, 10.3f}, {-8.4f, -1}, {8.4f, 2}}) {
        set.Stand(instruments[next++ % instruments.size()], at, 4 * at.x);
    }
}

void Percussion(Scenery& set) {
    SetOut(set, {Xylophone(), Drum(BLUE), Drum(RED), Xylophone(), Drum(GREEN)});
}

void BrassBand(Scenery& set) {
    SetOut(set, {Horn(), Horn(), Drum(BLUE)});
}

void Choir(Scenery& set) {
    SetOut(set, {MusicStand(), MusicStand(), Stool(YELLOW), Stool(BLUE)});
}

}  // namespace

Place MusicRoom() {
    return {.id = "music",
            .name = "音楽室コート",

            .build = Build,
            .patterns = {Percussion, BrassBand, Choir}};
}

}  // namespace brisken::stages
