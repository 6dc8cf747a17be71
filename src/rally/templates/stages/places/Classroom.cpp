/*
 * Furnishes a classroom and offers three ways to dress it. Build adds the room, what hangs on its
 * back wall, the platform with its lectern, and the rows of desks. The patterns lay their things
 * on those desks by fixed coordinates and DESK_TOP_Y, so moving a desk in Build means moving what
 * lies on it too.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float DESK_TOP_Y = 2.42f;

Model Lectern() {
    constexpr uint32_t ENAMEL = 0x8CA8B4;
    Model lectern;
    lectern.Box({3.6f, 2.2f, 1.6f}, ENAMEL).Box({4, 0.22f, 2}, PALE_WOOD, {0, 2.2f, 0});
    lectern.Panel({2.8f, 1.4f}, Darker(ENAMEL, 0.12f), {0, 0.4f, -0.82f});
    // The board's top is at 2.2 + 0.22 = 2.42, which the book and the vase repeat as a plain
    // number; a change to either height has to be carried over.
    lectern.Box({1.1f, 0.16f, 0.8f}, BLUE, {-0.9f, 2.42f, 0}, {0, 12, 0});
    lectern.Lathe({{0, 0}, {0.2f, 0}, {0.3f, 0.25f}, {0.13f, 0.65f}}, GLASS, {1.3f, 2.42f, 0});
    return lectern.Sphere(0.24f, PINK, {1.15f, 3.3f, 0}).Sphere(0.22f, YELLOW, {1.5f, 3.4f, 0});
}

Model Notebook(Paint cover) {
    return Model()
        .Box({1.4f, 0.06f, 0.95f}, cover)
        .Patch({0.6f, 0.8f}, PAPER, {-0.33f, 0.08f, 0})
        .Patch({0.6f, 0.8f}, PAPER, {0.33f, 0.08f, 0});
}

Model PaperPlane() {
    // Laid face up, the outline's y becomes z, so the nose points to +z. The blue strip runs along
    // the middle from the notch at -0.25 to 0.85.
    return Model()
        .Slab({{0, 0.9f}, {0.55f, -0.5f}, {0, -0.25f}, {-0.55f, -0.5f}}, 0.05f, 0xCDEBFF, {0, 0.15f, 0}, FACE_UP)
        .Patch({0.05f, 1.1f}, BLUE, {0, 0.19f, 0.3f});
}

void Build(Scenery& set) {
    AddRoom(set, {.wall = 0xFBE9C4, .wainscot = 0x9CCFB0, .curtain = 0xFFE9A0});
    set.solid.Put(Chalkboard({15, 6.6f}), OnWall(0, 3.2f));
    // A board is placed by its underside and a picture by its centre, hence 3.2 + 6.6 / 2 = 6.5.
    set.Picture("chalk_lesson", 14.4f, OnWall(0, 6.5f, BOARD_FACE));
    set.solid.Put(WallClock(), OnWall(0, 12));
    set.Picture("class_motto", 6, OnWall(-5.2f, 12));
    set.solid.Box({2, 1.5f, 0.6f}, WOOD, OnWall(5.4f, 11.3f, 0.3f))
        .Dot({0.55f, 0.55f}, DARK_WOOD, OnWall(5.4f, 12.05f, 0.65f));
    set.Picture("class_timetable", 3.3f, OnWall(-10, 7));
    set.Picture("class_brushwork", 3.6f, OnWall(10, 7.4f));

    // With a depth of 3.6 and its middle 1.8 before the wall, the platform ends exactly at the
    // wall. The lectern's y of 0.45 is the platform's height.
    set.solid.Box({15, 0.45f, 3.6f}, 0xA48878, {0, 0, BACK_WALL - 1.8f});
    set.solid.Put(Lectern(), {0, 0.45f, 27.4f}, 0, 0.85f);
    set.Stand(Bookcase({3.6f, 3}, 2), {10, 29.2f});
    set.solid.Put(PottedPlant(), {10, 3.16f, 29.2f}, 0, 0.7f);
    set.Stand(PottedPlant(), {-10.2f, 28.6f}, 0, 1.5f);
    const Model desk = PupilDesk();
    for (float side : BOTH_SIDES) {
        // The rows are 5.5 apart, with none at z = 6.
        for (float z : {-5.f, 0.5f, 11.5f, 17.f}) set.Stand(desk, {side * 6.3f, z});
        set.Stand(desk, {side * 10.2f, 17});
    }
}

void AfterLessons(Scenery& set) {
    // Things on desks use Put, because Stand would set them on the floor and add a shadow there.
    set.solid.Put(Satchel(RED), {-6.6f, DESK_TOP_Y, -5}, -20).Put(Satchel(0x40609A), {6.6f, DESK_TOP_Y, 0.5f}, 25);
    set.solid.Put(Notebook(GREEN), {-6.6f, DESK_TOP_Y, 0.5f}, 10).Put(Notebook(PINK), {5.7f, DESK_TOP_Y, 17}, -14);
    set.solid.Put(Notebook(BLUE), {-5.7f, DESK_TOP_Y, 17}, 8).Put(Satchel(PINK), {6.6f, DESK_TOP_Y, -5}, 60);
    set.Stand(PlayBall(ORANGE), {3.5f, 3});
}

void CleaningTime(Scenery& set) {
    set.Stand(Bucket(BLUE), {-7.6f, -2.5f});
    set.solid.Put(Bucket(YELLOW), {6.6f, DESK_TOP_Y, -5});
    set.solid.Put(Books(4, 1), {-6.6f, DESK_TOP_Y, 0.5f}, -15).Put(Notebook(ORANGE), {-5.7f, DESK_TOP_Y, 17}, 20);
    set.solid.Put(PaperPlane(), {5.7f, DESK_TOP_Y, 17}, -50).Put(PaperPlane(), {3.2f, 0, 3}, 140);
}

void ClassParty(Scenery& set) {
    for (float side : BOTH_SIDES) set.solid.Put(Bunting(12, 1.3f, 11), OnWall(side * 6.2f, 15, 1));
    int color = 0;
    for (const Vec2& at : {Vec2(-5.7f, 17), {5.7f, 17}, {-6.6f, -5}, {6.6f, 0.5f}, {-6.6f, 0.5f}, {6.6f, -5}}) {
        Model present;
        // The ribbons are 0.04 wider and 0.03 higher than the box, so they stand out from its
        // faces. The count goes up here, so the first present takes colour 0 but a turn of 25
        // degrees.
        present.Box({1, 0.7f, 1}, Rainbow(color++)).Box({1.04f, 0.73f, 0.2f}, PAPER).Box({0.2f, 0.73f, 1.04f}, PAPER);
        set.solid.Put(present, {at.x, DESK_TOP_Y, at.y}, color * 25);
    }
}

}  // namespace

Place Classroom() {
    return {.id = "classroom",
            .name = "教室コート",
            .hasGraffiti = true,
            .build = Build,
            .patterns = {AfterLessons, CleaningTime, ClassParty}};
}

}  // namespace brisken::stages
