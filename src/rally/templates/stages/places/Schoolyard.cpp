/*
 * Builds the schoolyard out of helpers that return a Model or add to a Scenery. Build lays down
 * the sky, hills, school, trees and path, while Picnic, FlowerBeds and ChildrensDay add a set of
 * props apiece. Schoolyard hands these functions over in a Place and builds nothing itself.
 * Positions are plain coordinates with no check for overlap, so a prop that is moved has to be
 * held against what Build puts there.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr uint32_t BLOSSOM = 0xFFACC8;

Model Schoolhouse() {
    constexpr uint32_t PLASTER = 0xF4D8A8, ROOF = 0xD86858;
    Model school;
    school.Box({26, 5.6f, 3}, PLASTER).Slab({{-2, 0}, {2, 0}, {0, 1.5f}}, 27, ROOF, {0, 5.6f, 0}, {0, 90, 0});
    school.Box({5, 8.6f, 4}, PLASTER).Slab({{-3.2f, 0}, {3.2f, 0}, {0, 2.6f}}, 4.6f, ROOF, {0, 8.6f, 0});
    school.Put(WallClock(), {0, 5.2f, -2}, 0, 1.15f).Box({3.8f, 0.3f, 1}, ROOF, {0, 2.6f, -2.3f});
    for (float side : BOTH_SIDES) {
        school.Panel({1.3f, 2.5f}, DARK_WOOD, {side * 0.7f, 0, -2.02f});
        // The front of the wings lies at z -1.5, half their depth of 3, so frames at -1.52 and
        // panes at -1.54 keep the layers from coinciding. Panes 0.75 wide, set 0.42 either side of
        // the middle, leave a bar of 0.09 between them.
        for (float x : {4.f, 6.4f, 8.8f, 11.2f}) {
            for (float y : {0.9f, 3.4f}) {
                school.Panel({1.8f, 1.5f}, PAPER, {side * x, y - 0.1f, -1.52f});
                for (float pane : BOTH_SIDES)
                    school.Panel({0.75f, 1.3f}, 0x70B8E8, {side * x + pane * 0.42f, y, -1.54f});
            }
        }
    }
    return school;
}

Model Carp(uint32_t color) {
    Model carp;
    carp.Slab({{0, -0.5f},
               {1.6f, -0.65f},
               {3.2f, -0.3f},
               {4.2f, -0.7f},
               {3.8f, 0},
               {4.2f, 0.7f},
               {3.2f, 0.3f},
               {1.6f, 0.65f},
               {0, 0.5f}},
              0.2f, color);
    for (int i = 0; i < 3; ++i) carp.Dot({0.2f, 0.3f}, Lighter(color), {1.5f + 0.55f * i, 0, -0.12f});
    return carp.Dot({0.3f, 0.3f}, WHITE, {0.6f, 0.1f, -0.12f}).Dot({0.15f, 0.15f}, INK, {0.6f, 0.1f, -0.14f});
}

// Sprays of blossom that reach in over the desk.
void AddBoughs(Scenery& set) {
    Model bloom, bough;
    for (int petal = 0; petal < 5; ++petal) {
        bloom.Cutout({{0, 0}, {0.3f, 0.4f}, {0.14f, 0.72f}, {0, 0.6f}, {-0.14f, 0.72f}, {-0.3f, 0.4f}}, 0xFFC4D8, {},
                     {0, 0, 72 * petal});
    }
    bloom.Cutout(shape::Star(5, 0.24f, 0.1f), 0xF0689C, {0, 0, -0.01f});
    bough.Cutout({{0, -0.5f}, {6, 0.2f}, {12, 2.2f}, {6, 0.6f}, {0, 0.5f}}, 0x885844);
    for (int i = 0; i < 14; ++i) {
        // Blooms follow the bough's rise: the last, at x 12.05, gets 0.015 * x * x = 2.18, near
        // the tip at 2.2. The growing z offset keeps overlapping petals out of one plane.
        const float x = 0.85f * i + 1;
        bough.Merge(bloom, {.at = {x, 0.015f * x * x + 0.75f * (i % 3 - 1), -0.03f * (i + 1)},
                            .turn = {0, 0, 31 * i},
                            .scale = Vec3(1.1f - 0.02f * i)});
    }
    // Scaling x by -1 mirrors the bough, so the pair reach from x -15 and 15 in to -3 and 3.
    set.flat.Put(bough, {-15, 15, 16}).Merge(bough, {.at = {15, 16, 16}, .scale = {-1, 1, 1}});
}

void Build(Scenery& set) {
    AddSky(set, 0xC8ECFF, 0x80CCFA, 0x48A0F0);
    AddClouds(set);
    AddHills(set, 0x9CD8A8, 7, 26, 2);
    set.Stand(Schoolhouse(), {0, 40});
    set.flat.Patch({4.6f, 50}, 0xD8C8A0, {0, 0.03f, 14});
    for (float side : BOTH_SIDES) {
        set.Stand(Tree(BLOSSOM), {side * 8.8f, 27}, 0, 1.4f);
        set.Stand(Tree(0xFFC0D6), {side * 17.5f, 31}, 20, 1.7f);
        set.Stand(Bush(), {side * 4.2f, 33});
        for (int i = 0; i < 4; ++i)
            set.solid.Put(Flower(Rainbow(i)), {side * (2.9f + 0.2f * i), 0, 31 - 1.8f * i}, 0, 1.2f);
    }
    set.SingleOnly(AddBoughs);
}

void Picnic(Scenery& set) {
    Model rug;
    rug.Patch({3.4f, 3.8f}, 0xE86068, {0, 0.1f, 0})
        .Box({1, 0.6f, 1}, CHARCOAL, {-0.5f, 0.1f, 0.7f})
        .Patch({0.85f, 0.85f}, YELLOW, {-0.5f, 0.72f, 0.7f});
    rug.Post(0.75f, 0.08f, PAPER, {0, 0.1f, -0.7f});
    // The colour array has as many entries as the loop has turns; a longer loop would read past
    // its end.
    for (int i = 0; i < 3; ++i) rug.Sphere(0.22f, std::array{PINK, WHITE, GREEN}[i], {0.4f * i - 0.4f, 0.4f, -0.7f});
    set.solid.Put(rug, {-6.3f, 0, 13}, 14).Put(rug, {9.2f, 0, -1}, -8);
    set.Stand(Cat(ORANGE), {6.4f, 13}, 20, 1.2f);
    set.Stand(Satchel(RED), {-3.8f, 2}, 30);
}

void FlowerBeds(Scenery& set) {
    // The fixed seed gives the same beds each time.
    RandomStream random(3);
    for (int i = 0; i < 32; ++i) {
        // Odd flowers go right and even ones left, drifting outwards: flower 31 stands 9.16 to
        // 10.36 from the middle, at z 18.8.
        const float x = (i % 2 ? 1 : -1) * (random.Range(7.3f, 8.5f) + 0.06f * i);
        set.solid.Put(Flower(Rainbow(i)), {x, 0, 0.8f * i - 6}, 0, 1.2f);
    }
    set.Stand(Rabbit(), {-6.8f, 14}, -20, 1.1f);
}

void ChildrensDay(Scenery& set) {
    set.solid.Post(0.13f, 17, PALE_WOOD, {5, 0, 31}).Sphere(0.4f, YELLOW, {5, 17.2f, 31});
    for (int i = 0; i < 3; ++i) {
        // A carp's outline starts at its head, so x 5.2 puts the heads just beside the pole at x
        // 5, at heights 15.8, 14 and 12.2.
        const Vec3 at{5.2f, 15.8f - 1.8f * i, 31};
        set.Drift(Carp(Rainbow(2 * i)), at, at + Vec3(0.1f, 0.35f, 0), 1.1f + 0.2f * i);
    }
    for (const Vec2& at : {Vec2(-6, 11), {6.6f, 15}, {4, -2}, {-4, 3}}) set.Stand(PlayBall(at.x < 0 ? RED : BLUE), at);
}

}  // namespace

Place Schoolyard() {
    return {.id = "schoolyard", .name = "お花見コート", .build = Build, .patterns = {Picnic, FlowerBeds, ChildrensDay}};
}

}  // namespace brisken::stages
