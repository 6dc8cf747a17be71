/*
 * Models a schoolroom and its furniture out of simple shapes. AddRoom lays the shell into the
 * layers of a Scenery: painted surfaces go to flat, curtains to solid, patches of sunlight to
 * sheer. The other public functions return a Model for the caller to place. Panels face -z unless
 * turned, and are stacked in small steps of z: the more negative is the nearer, and overlapping
 * pieces at one depth would flicker.
 */
#include "rally/templates/stages/kit/Indoors.h"

namespace brisken::stages {
namespace {

constexpr float ROOM_DEPTH = 40;
constexpr float WAINSCOT_HEIGHT = 2.8f;

// shade darkens the whole wall. The two fades meet at WAINSCOT_HEIGHT, where both are lightest,
// and the rail from 2.7 to 2.92 covers the join.
Model Wall(float width, const RoomStyle& style, float shade) {
    Model wall;
    wall.Panel({width, 0.4f}, Darker(style.wainscot, shade + 0.25f), {0, 0, -0.02f});
    wall.Panel({width, 0.22f}, Darker(style.wainscot, shade + 0.18f), {0, WAINSCOT_HEIGHT - 0.1f, -0.02f});
    wall.Fade({width, WAINSCOT_HEIGHT}, Darker(style.wainscot, shade + 0.08f), Darker(style.wainscot, shade), {});
    wall.Fade({width, style.height - WAINSCOT_HEIGHT}, Darker(style.wall, shade), Darker(style.wall, shade + 0.08f),
              {0, WAINSCOT_HEIGHT, 0});
    wall.Panel({width, 0.5f}, Darker(style.wainscot, shade + 0.05f), {0, style.height - 0.5f, -0.02f});
    for (float x = 1 - width / 2; x < width / 2; x += 1.5f) {
        wall.Panel({0.06f, WAINSCOT_HEIGHT}, Darker(style.wainscot, shade + 0.14f), {x, 0, -0.01f});
    }
    return wall;
}

Model SlidingDoors(uint32_t paint) {
    Model doors;
    doors.Panel({8, 9.4f}, Darker(paint, 0.35f), {});
    for (float side : BOTH_SIDES) {
        doors.Panel({3.6f, 9.1f}, Lighter(paint, 0.2f), {side * 1.87f, 0, -0.02f})
            .Panel({2.4f, 3}, GLASS, {side * 1.87f, 5.2f, -0.04f});
        doors.Panel({0.25f, 0.9f}, CHARCOAL, {side * 3.2f, 3.6f, -0.04f});
    }
    return doors;
}

void AddSunnyWindows(Scenery& set, const RoomStyle& style) {
    constexpr Color SUNLIGHT = Color::Hex(0xFFF6C8, 0.3f);
    for (float z : {9.f, 17.f, 25.f}) {
        set.flat.Put(Window({6.4f, 8}), {0.05f - style.halfWidth, 3.4f, z}, -90);
        for (float fold : {3.3f, 3.9f}) {
            set.solid.Cone(0.42f, 0.3f, 8.8f, style.curtain, {0.4f - style.halfWidth, 3, z + fold});
        }
        for (float pane : {-1.5f, 1.5f})
            set.sheer.Patch({6, 2.6f}, SUNLIGHT, {5 - style.halfWidth, 0.05f, z + pane}, -14);
    }
}

}  // namespace

void AddRoom(Scenery& set, const RoomStyle& style) {
    const float middle = BACK_WALL - ROOM_DEPTH / 2;
    set.flat.Put(Wall(2 * style.halfWidth, style, 0), {0, 0, BACK_WALL});
    for (float side : BOTH_SIDES) {
        set.flat.Put(Wall(ROOM_DEPTH, style, 0.08f), {side * style.halfWidth, 0, middle}, side * 90);
    }
    // TOWARD_PLAYER lays the panel flat with its foot at the back wall, so the bottom colour, the
    // darker one, is at the far end.
    set.flat.Fade({2 * style.halfWidth, ROOM_DEPTH}, Darker(style.wall, 0.18f), Darker(style.wall, 0.08f),
                  {0, style.height, BACK_WALL}, TOWARD_PLAYER);
    for (float z : {14.f, 20.f, 26.f}) {
        for (float x : {-5.f, 5.f}) set.flat.Panel({4.5f, 1.1f}, 0xFFFBE0, {x, style.height - 0.1f, z}, TOWARD_PLAYER);
        set.flat.Panel({2 * style.halfWidth, 0.45f}, Darker(style.wall, 0.22f), {0, style.height - 0.45f, z - 4});
    }
    set.flat.Put(SlidingDoors(style.wainscot), {style.halfWidth - 0.1f, 0, 24}, 90);
    // 0 stands for no curtain, so pure black cannot be used for one.
    if (style.curtain) AddSunnyWindows(set, style);
}

Model Board(Vec2 size, Paint face, Paint frame) {
    // The frame is 0.44 larger both ways and set 0.22 lower, which gives a border of 0.22 all
    // round. Its front is at -0.2, so the face sits 0.02 before it.
    return Model().Box({size + 0.44f, 0.24f}, frame, {0, -0.22f, -0.08f}).Panel(size, face, {0, 0, -0.22f});
}

Model Chalkboard(Vec2 size) {
    Model board = Board(size, CHALKBOARD);
    board.Box({size.x + 0.44f, 0.16f, 0.7f}, PALE_WOOD, {0, -0.25f, -0.4f});
    board.Box({0.9f, 0.3f, 0.35f}, ORANGE, {size.x * 0.3f, -0.09f, -0.5f});
    // The chalk lies on the ledge, whose top is at -0.25 + 0.16 = -0.09. Its x is fixed, starting
    // at -3.2, so a board less than about 6 wide would leave it hanging past the end.
    for (int i = 0; i < 3; ++i) board.Box({0.4f, 0.12f, 0.12f}, Lighter(Rainbow(i)), {i * 0.6f - 3, -0.09f, -0.6f});
    return board;
}

Model Window(Vec2 size) {
    Model window;
    window.Panel(size + 0.4f, PAPER, {0, -0.2f, 0});
    window.Fade(size, 0xD8F2FF, 0x78C8FA, {0, 0, -0.02f});
    for (float x : {-0.28f, 0.f, 0.28f}) {
        // Centre and radius are both 0.14 of the height, so the hills touch the sill; 0.28 + 0.21
        // = 0.49 of the width keeps them inside the glass. The middle one is nearer, as it
        // overlaps the others.
        window.Dot({size.x * 0.21f, size.y * 0.14f}, x == 0 ? 0x8FD47C : 0xA6E08C,
                   {x * size.x, size.y * 0.14f, x == 0 ? -0.05f : -0.04f});
    }
    window.Panel({0.2f, size.y}, PAPER, {0, 0, -0.07f});
    window.Panel({size.x, 0.2f}, PAPER, {0, size.y * 0.65f, -0.07f});
    return window;
}

Model WallClock() {
    Model clock{.sides = 18};
    clock.Post(1.05f, 0.25f, ORANGE, {}, TOWARD_PLAYER).Dot({0.85f, 0.85f}, PAPER, {0, 0, -0.27f});
    for (int hour = 0; hour < 12; ++hour) {
        // A panel turns about its foot, so the angle points the mark away from the centre: at hour
        // 3 it is 0, and the mark stands upright at the top. The hands below turn the same way, 55
        // degrees left and 60 right, for ten past ten.
        clock.Panel({0.07f, 0.13f}, INK, {shape::OnCircle(hour / 12.f) * 0.63f, -0.29f}, {0, 0, hour * 30 - 90});
    }
    return clock.Panel({0.1f, 0.42f}, INK, {0, 0, -0.3f}, {0, 0, 55})
        .Panel({0.08f, 0.6f}, INK, {0, 0, -0.3f}, {0, 0, -60});
}

Model Bunting(float width, float sag, int flags) {
    const auto along = [&](float step) {
        // t runs from -1 to 1, so the cord is a parabola from 0 at its ends to -sag in the middle;
        // with 4 flags, step 1 gives t = -0.5 and a height of -0.75 * sag.
        const float t = 2 * step / flags - 1;
        return Vec2(t * width / 2, sag * (t * t - 1));
    };
    Model line;
    for (int i = 0; i < flags; ++i) {
        const Vec2 left = along(i), right = along(i + 1), cord{0, 0.07f};
        line.Cutout({left, right, right + cord, left + cord}, DARK_WOOD);
        line.Cutout({along(i + 0.08f), along(i + 0.92f), along(i + 0.5f) - Vec2(0, width / flags)}, Rainbow(i));
    }
    return line;
}

Model Table(Vec3 size, Paint top, Paint legs) {
    constexpr float THICKNESS = 0.22f;
    Model table;
    table.Slab(shape::RoundedRect({size.x, size.z}, 0.25f, 2), THICKNESS, top, {0, size.y - THICKNESS / 2, 0}, FACE_UP);
    for (float x : BOTH_SIDES) {
        for (float z : BOTH_SIDES) {
            table.Box({0.18f, size.y - THICKNESS, 0.18f}, legs,
                      {x * (size.x / 2 - 0.25f), 0, z * (size.z / 2 - 0.25f)});
        }
    }
    return table;
}

Model PupilDesk() {
    Model desk = Table({2.7f, 2.4f, 1.8f}, 0xE6D0AC, STEEL);
    desk.Box({2.1f, 0.45f, 1.3f}, 0x8E9CAA, {0, 1.72f, 0});
    desk.Put(Table({1.5f, 1.35f, 1.4f}, WOOD, STEEL), {0, 0, -1.3f});
    for (float side : BOTH_SIDES) desk.Box({0.14f, 1.2f, 0.14f}, STEEL, {side * 0.5f, 1.3f, -1.95f});
    return desk.Slab(shape::RoundedRect({1.5f, 0.7f}, 0.2f, 2), 0.12f, WOOD, {0, 2.35f, -1.82f});
}

Model Stool(Paint seat) {
    Model stool;
    stool.Post(0.65f, 0.22f, seat, {0, 1.3f, 0});
    for (int leg = 0; leg < 3; ++leg) {
        // The leg leans 9 degrees inward about its foot and rises 1.33, which carries it 0.03 into
        // the seat; Put then turns it about the stool's axis.
        stool.Put(Model().Box({0.14f, 1.35f, 0.14f}, DARK_WOOD, {0.55f, 0, 0}, {0, 0, 9}), {}, leg * 120 + 20);
    }
    return stool;
}

Model Shelves(Vec2 size, int levels, Paint wood) {
    constexpr float DEPTH = 1.3f;
    Model shelves;
    shelves.Panel(size, wood.color * Color{0.72f, 0.68f, 0.68f}, {0, 0, DEPTH / 2});
    for (float side : BOTH_SIDES) shelves.Box({0.18f, size.y + 0.18f, DEPTH + 0.04f}, wood, {side * size.x / 2, 0, 0});
    // One board more than there are levels, since the top is closed too: 3 levels in a height of 6
    // give boards at 0, 2, 4 and 6. levels is a divisor, so it must be at least 1.
    for (int i = 0; i <= levels; ++i) shelves.Box({size.x, 0.16f, DEPTH}, wood, {0, i * size.y / levels, 0});
    return shelves;
}

Model Books(int count, int firstColor) {
    Model books;
    for (int i = 0; i < count; ++i) {
        const Vec3 at{(i - (count - 1) / 2.f) * 0.36f, 0, 0};
        books.Box({0.32f, 0.9f + 0.1f * ((i * 5 + firstColor) % 3), 0.8f}, Rainbow(firstColor + i), at);
        books.Panel({0.2f, 0.16f}, PAPER, at + Vec3(0, 0.55f, -0.42f));
    }
    return books;
}

Model Bookcase(Vec2 size, int levels) {
    Model bookcase = Shelves(size, levels, WOOD);
    for (int i = 0; i < levels; ++i) {
        // Books take 0.36 each: a width of 4 fits 11, less 1 for room and 1 more on odd shelves,
        // so 10 or 9. The 0.16 is the thickness of the board they stand on.
        bookcase.Put(Books(static_cast<int>(size.x / 0.36f) - 1 - i % 2, 3 * i), {0, i * size.y / levels + 0.16f, 0});
    }
    return bookcase;
}

Model PottedPlant() {
    Model plant{.sides = 8};
    plant.Cone(0.45f, 0.65f, 0.9f, 0xE08858).Blob({0.3f, 1, 0.3f}, LEAF, {0, 1.8f, 0});
    for (int i = 0; i < 4; ++i) {
        plant.Put(Model{.sides = 6}.Blob({0.16f, 0.85f, 0.36f}, GREEN, {0.55f, 1.5f, 0}, {0, 0, -36}), {}, i * 90 + 30);
    }
    return plant;
}

Model Satchel(Paint leather) {
    Model satchel;
    satchel.SoftBox({1.1f, 1.3f, 0.8f}, 0.28f, leather).Panel({0.8f, 0.06f}, INK, {0, 0.32f, -0.41f});
    for (float side : BOTH_SIDES) satchel.Dot({0.08f, 0.08f}, YELLOW, {side * 0.22f, 0.48f, -0.41f});
    return satchel.Rod({{-0.2f, 1.25f, 0}, {-0.15f, 1.5f, 0}, {0.15f, 1.5f, 0}, {0.2f, 1.25f, 0}}, 0.05f, leather);
}

// The profile climbs the outside, crosses the rim and goes down inside to 0.7, which leaves an
// open top; the water at 0.72 is wide enough to run into the wall.
Model Bucket(Paint paint) {
    return Model{.sides = 14}
        .Lathe({{0, 0}, {0.48f, 0}, {0.66f, 1}, {0.56f, 1}, {0.52f, 0.7f}}, paint)
        .Spot({0.54f, 0.54f}, 0x8FDCF5, {0, 0.72f, 0})
        .Rod({{-0.64f, 0.9f, 0}, {-0.45f, 1.3f, 0.3f}, {0, 1.45f, 0.42f}, {0.45f, 1.3f, 0.3f}, {0.64f, 0.9f, 0}}, 0.04f,
             STEEL);
}

Model PlayBall(uint32_t color) {
    constexpr float RADIUS = 0.55f;
    Model ball{.sides = 12};
    ball.Sphere(RADIUS, color, {0, RADIUS, 0});
    // A sphere of this radius has narrowed to about 0.543 at 0.09 from its middle, so band edges
    // kept at RADIUS stay outside it.
    const Mesh band = shape::Lathe({{RADIUS, -0.09f}, {RADIUS + 0.01f, 0}, {RADIUS, 0.09f}}, 12);
    for (float tilt : {35.f, -55.f}) {
        ball.Add(band, Lighter(color, 0.8f), {.at = {0, RADIUS, 0}, .turn = {0, 0, tilt}});
    }
    return ball;
}

}  // namespace brisken::stages
