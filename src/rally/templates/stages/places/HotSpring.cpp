/*
 * Builds an outdoor bath framed by the open side of an inn. VERANDA is the dividing depth: the
 * bath, rocks, fence and maples lie beyond it, while the pattern props stand at z 15 or nearer and
 * so stay clear of the posts and screens. HotSpring() returns Build with three pattern recipes, to
 * be run on one Scenery. Build hands the door curtain to SingleOnly instead of calling it, so that
 * function must keep its Scenery& signature.
 */
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr float VERANDA = 21, BATH_Z = 30;  // z
constexpr uint32_t TIMBER = 0x84543C, MAPLE = 0xF06840;

Model Capybara() {
    constexpr uint32_t FUR = 0xC08850;
    return Model()
        .Blob({1, 0.7f, 0.9f}, FUR, {0, 0.1f, 0.3f})
        .SoftBox({1.2f, 1.1f, 1.5f}, 0.45f, FUR, {0, 0.4f, -0.3f})
        .Sphere(0.17f, DARK_WOOD, {-0.5f, 1.5f, 0.1f})
        .Sphere(0.17f, DARK_WOOD, {0.5f, 1.5f, 0.1f})
        .Sphere(0.3f, YELLOW, {0, 1.75f, -0.2f})
        .Eyes(0.7f, 0.07f, {0, 1.2f, -1.05f})
        .Dot({0.26f, 0.2f}, TIMBER, {0, 0.88f, -1.07f});
}

void AddBath(Scenery& set) {
    constexpr Vec2 RADII{8.5f, 5};
    // Covers the ground from the veranda to the horizon, which is why its centre is the mean of
    // the two. The water discs above it lie at 0.08 and 0.12, so the three layers do not share a
    // plane.
    set.flat.Patch({SET_WIDTH, HORIZON - VERANDA}, 0x948C90, {0, 0.03f, (HORIZON + VERANDA) / 2});
    set.flat.Spot(RADII, 0x68CCC8, {0, 0.08f, BATH_Z}).Spot(RADII * 0.7f, 0x84DCD4, {0, 0.12f, BATH_Z});
    // Spaces 22 rocks evenly round the ellipse that edges the water. Those on the far half grow to
    // 1.3, 1.6 or 1.9, while the near half stays at 1 and leaves the bathers in view.
    for (int i = 0; i < 22; ++i) {
        const Vec2 at = shape::OnCircle(i / 22.f) * RADII;
        set.solid.Put(Rock(i % 3 ? 0xA8A0A8 : 0x88848C), {at.x, 0, BATH_Z + at.y}, 47 * i,
                      at.y > 0 ? 1.3f + 0.3f * (i % 3) : 1);
    }
    set.solid.Put(Capybara(), {-2, 0, BATH_Z}, -15, 1.25f).Put(Capybara(), {1.6f, 0, BATH_Z + 1}, 20, 0.95f);
    for (float x : {-5.f, 4.5f}) {
        // Stacks three puffs at heights 1.4, 2.9 and 4.4, with the middle one shifted a unit
        // sideways so the steam wavers.
        for (int puff = 0; puff < 3; ++puff)
            set.sheer.Glow({2.2f, 1.5f}, Color::Hex(WHITE, 0.4f), {x + puff % 2, 1.4f + 1.5f * puff, BATH_Z});
    }
    for (int i = 0; i < 60; ++i)
        set.flat.Panel({0.95f, 3.6f + 0.2f * (i % 2)}, i % 2 ? 0xC8A860 : 0xB89854, {i - 29.5f, 0, 38});
    for (float y : {1.f, 2.7f}) set.flat.Panel({60, 0.22f}, TIMBER, {0, y, 37.9f});
}

Model PaperScreen(Vec2 size) {
    Model screen;
    screen.Panel(size, TIMBER, {});
    // Lays paper panes over a solid timber panel, so the 0.13 gaps between them read as the
    // lattice. A 12.4 by 15.5 screen gets 9 columns and 8 rows. A screen no wider than 1.3 or no
    // taller than 3.1 gets no panes.
    for (float x = 0.8f - size.x / 2; x < size.x / 2 - 0.5f; x += 1.35f) {
        for (float y = 1.6f; y < size.y - 1.5f; y += 1.7f) screen.Panel({1.22f, 1.57f}, 0xFFF0D0, {x, y, -0.03f});
    }
    return screen;
}

// The inn's open side, which frames the garden.
void AddVeranda(Scenery& set) {
    constexpr float LINTEL = 15.5f;
    set.flat.Patch({SET_WIDTH, 3}, 0xA87048, {0, 0.06f, VERANDA - 1});
    for (float side : BOTH_SIDES) {
        set.solid.Box({0.7f, LINTEL, 0.7f}, TIMBER, {side * 8.6f, 0, VERANDA});
        // The screen runs from x 8.8 to 21.2, so its inner edge is tucked behind the post, which
        // reaches 8.95, and its outer edge ends under the beam, which reaches 22.
        set.flat.Put(PaperScreen({12.4f, LINTEL}), {side * 15, 0, VERANDA});
        set.flat.Put(Lantern(0xF86848), {side * 7.2f, 8, VERANDA - 1}, 0, 1.5f)
            .Panel({0.06f, 7}, INK, {side * 7.2f, 8.8f, VERANDA - 1});
    }
    set.solid.Box({44, 0.9f, 0.9f}, TIMBER, {0, LINTEL, VERANDA});
    set.flat.Panel({44, 9}, 0xE0C090, {0, LINTEL, VERANDA + 0.1f});
    set.Picture("inn_signboard", 9, {0, LINTEL + 3, VERANDA - 0.1f});
}

void AddDoorCurtain(Scenery& set) {
    set.Picture("inn_curtain", 16.4f, {0, 14.2f, VERANDA - 0.6f});
}

Model Cushion(Paint silk) {
    return Model().SoftBox({1.8f, 0.36f, 1.8f}, 0.18f, silk).Spot({0.12f, 0.12f}, YELLOW, {0, 0.38f, 0});
}

Model WashTub() {
    // The profile climbs the outside, crosses the rim at 0.6 and comes back down to an inner floor
    // at 0.12, which gives the tub a hollow with a real wall thickness.
    return Model{.sides = 12}.Lathe({{0, 0}, {0.6f, 0}, {0.75f, 0.6f}, {0.64f, 0.6f}, {0.54f, 0.12f}, {0, 0.12f}},
                                    YELLOW);
}

void Build(Scenery& set) {
    AddSky(set, 0xFFD088, 0xF89878, 0x8868B8);
    set.flat.Dot({2.2f, 2.2f}, 0xFFE8A0, InSky(-5, 6.4f));
    AddHills(set, 0xB06C88, 7.5f, 23, 3);
    AddHills(set, 0x885878, 5, 14, 4);
    AddBath(set);
    AddVeranda(set);
    set.solid.Put(Tree(MAPLE), {9.6f, 0, 35}, 0, 1.5f)
        .Put(Tree(0xF8A838), {-11, 0, 36}, 0, 1.4f)
        .Put(Tree(MAPLE), {-15, 0, 30}, 0, 1.2f);
    set.SingleOnly(AddDoorCurtain);
}

void TeaTime(Scenery& set) {
    Model table{.sides = 16};
    table.Post(0.9f, 0.9f, TIMBER).Post(1.5f, 0.18f, 0xB85840, {0, 0.9f, 0});
    // Shapes take the side count in force when they are added, so the round table keeps 16 and the
    // small oranges get 8.
    table.sides = 8;
    for (const Vec2& at : {Vec2(-0.3f, 0), {0.25f, 0.2f}, {0.15f, -0.35f}})
        table.Sphere(0.28f, ORANGE, {at.x, 1.35f, at.y});
    set.Stand(table, {-6.4f, 13.5f});
    for (const Vec2& at : {Vec2(-5.8f, 10.3f), {6.2f, 11}, {6.6f, 15}, {3.8f, -2}, {-3.8f, 2}})
        set.Stand(Cushion(at.x < 0 ? PURPLE : RED), at, 5 * at.y);
}

void AfterTheBath(Scenery& set) {
    for (const Vec2& at : {Vec2(-6.2f, 12), {6.4f, 14}, {4, 1}}) set.Stand(WashTub(), at);
    for (int i = 0; i < 4; ++i) {
        const Model milk = Model()
                               .Lathe({{0, 0}, {0.3f, 0}, {0.3f, 0.7f}, {0.2f, 1}}, i % 2 ? 0xD8A878 : PAPER)
                               .Post(0.23f, 0.14f, Rainbow(i), {0, 1, 0});
        // Even bottles go left to (-4.3, -1) and (-5.9, 15); odd ones go right to (5.6, 9.6) and
        // (5.6, 10.8).
        set.Stand(milk, {i % 2 ? 5.6f : -4.3f - 0.8f * i, i % 2 ? 9.f + 0.6f * i : 8.f * i - 1});
    }
}

void LuckyCats(Scenery& set) {
    for (const Vec2& at : {Vec2(-6.2f, 13), {6.2f, 13}, {5, 0}}) {
        set.Stand(Cushion(RED).Put(Cat(at.x < 0 ? PAPER : YELLOW), {0, 0.3f, 0}), at, 3 * at.x, 1.1f);
    }
}

}  // namespace

Place HotSpring() {
    return {.id = "hotspring",
            .name = "温泉コート",
            .desk = DeskType::PINGPONG_TABLE,
            .build = Build,
            .patterns = {TeaTime, AfterTheBath, LuckyCats}};
}

}  // namespace brisken::stages
