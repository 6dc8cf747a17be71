/*
 * Builds a night fair with stalls, a drum tower, strings of lanterns and looping fireworks.
 * Festival() returns a record holding Build and three pattern recipes as function pointers, so
 * nothing is placed until a caller runs them on a Scenery. Build lays the fixed surroundings, and
 * a pattern adds its props to the same Scenery. The patterns reuse the floor spots near x ±6.3, z
 * 14, which works because a match takes one pattern.
 */
#include "engine/tween/Tween.h"
#include "rally/templates/stages/kit/Indoors.h"
#include "rally/templates/stages/kit/Outdoors.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken::stages {
namespace {

constexpr Color LAMPLIGHT = Color::Hex(0xFFB050, 0.5f);
constexpr uint32_t VERMILION = 0xE04838;

// Samples one sagging curve for both the lanterns and the cord, so the cord passes right above
// every lantern. The dip 4t(1-t) is 0 at both ends and 1 unit in the middle, whatever the span.
// With count 8 the lanterns hang at t = 1/16, 3/16 and so on to 15/16, half a step in from the
// ends.
void AddLanterns(Scenery& set, Vec3 from, Vec3 to, int count, float scale) {
    const auto along = [&](float t) { return math::Mix(from, to, t) - Vec3(0, 4 * t * (1 - t), 0); };
    std::vector<Vec3> cord{from};
    for (int i = 0; i < count; ++i) {
        cord.push_back(along((i + 0.5f) / count));
        const Vec3 at = cord.back() - Vec3(0, 0.62f * scale, 0);
        set.flat.Put(Lantern(i % 2 ? 0xFFB040 : 0xF85840), at, 0, scale);
        set.sheer.Glow(Vec2(1.25f * scale), LAMPLIGHT, at + Vec3(0, 0, 0.05f));
    }
    cord.push_back(to);
    set.flat.Add(shape::Tube(cord, 0.035f, false, 3), 0x181430);
}

void AddStall(Scenery& set, Vec2 at, uint32_t color, std::string_view sign) {
    Model stall;
    stall.Box({5, 1.9f, 2.4f}, color)
        .Box({5.3f, 0.2f, 2.7f}, PALE_WOOD, {0, 1.9f, 0})
        .Fade({4.8f, 3}, 0xF09848, 0xFFE8A0, {0, 2, 1.1f});
    for (float side : BOTH_SIDES) stall.Box({0.2f, 3, 0.2f}, DARK_WOOD, {side * 2.4f, 2, -1.1f});
    // Seven prisms, 0.8 wide and centred from x -2.4 to 2.4, fill the 5.6 width of the sign box
    // beneath and start at its top, 4.4 + 1.4 = 5.8. Odd steps also rest a ball on the counter,
    // three in total, and the sign of at.x shifts their colours by one between left and right
    // stalls.
    for (int i = 0; i < 7; ++i) {
        stall.Slab({{-1.5f, 0}, {1.5f, 0}, {0, 1.2f}}, 0.8f, i % 2 ? PAPER : color, {0.8f * (i - 3), 5.8f, 0},
                   {0, 90, 0});
        if (i % 2) stall.Sphere(0.4f, Rainbow(i + static_cast<int>(at.x > 0)), {0.7f * (i - 3), 2.5f, -0.5f});
    }
    set.Stand(stall.Box({5.6f, 1.4f, 2.8f}, color, {0, 4.4f, 0}), at);
    set.Picture(sign, 5, {at.x, 5.1f, at.y - 1.45f});
    set.sheer.Glow({5, 5}, LAMPLIGHT, {at.x, 0.1f, at.y - 3}, FACE_UP);
}

Model DrumTower() {
    Model tower;
    for (int i = 0; i < 7; ++i) tower.Box({0.7f, 2.4f, 4}, i % 2 ? 0xE8D0C0 : VERMILION, {0.7f * (i - 3), 0, 0});
    tower.Box({5.6f, 0.3f, 4.6f}, DARK_WOOD, {0, 2.4f, 0});
    for (float side : BOTH_SIDES) tower.Box({0.28f, 4.4f, 0.28f}, VERMILION, {side * 2.3f, 2.7f, -1.8f});
    tower.Slab({{-3.6f, 0}, {3.6f, 0}, {1.6f, 0.8f}, {0, 2}, {-1.6f, 0.8f}}, 4.8f, 0x58A8A0, {0, 7, 0});
    tower.sides = 16;
    tower.Lathe({{0, -0.8f}, {1.05f, -0.8f}, {1.25f, 0}, {1.05f, 0.8f}, {0, 0.8f}}, 0xB86030, {0, 4.1f, -0.6f},
                FACE_UP);
    // The drum is centred at z -0.6 and reaches 0.8 forward to -1.4, so the two discs sit at -1.42
    // and -1.44 to stay clear of the skin and of each other.
    return tower.Dot({0.9f, 0.9f}, 0xE8C088, {0, 4.1f, -1.42f}).Dot({0.36f, 0.36f}, VERMILION, {0, 4.1f, -1.44f});
}

// Models the burst with its outer tips at radius 1, so the target scale equals the wanted radius.
// Both tweens need the same time and loop type: the burst swells fast, fades mostly near the end,
// and the two restart together.
void AddFirework(Scenery& set, Vec3 at, float radius, uint32_t color, float seconds) {
    Model burst;
    for (int ray = 0; ray < 16; ++ray) {
        const Vec3 turn{0, 0, ray * 22.5f};
        burst.Cutout({{0, 0.4f}, {0.04f, 0.78f}, {0, 0.84f}, {-0.04f, 0.78f}}, color, {}, turn);
        burst.Cutout({{0, 0.9f}, {0.035f, 0.95f}, {0, 1}, {-0.035f, 0.95f}}, Lighter(color), {}, turn);
        burst.Cutout({{0, 0.1f}, {0.025f, 0.4f}, {-0.025f, 0.4f}}, YELLOW, {}, turn + Vec3(0, 0, 11));
    }
    const Node firework =
        AddMesh(set.node, Share(std::move(burst)), {.lit = false}, {.at = at, .scale = math::ZERO})->node;
    Tween::ScaleTo(firework,
                   {SCALE = Vec3(radius), TIME = seconds, EASE_TYPE = Ease::easeOutExpo, LOOP_TYPE = LoopType::loop});
    Tween::ColorTo(firework, {ALPHA = 0.f, TIME = seconds, EASE_TYPE = Ease::easeInCubic, LOOP_TYPE = LoopType::loop});
}

void AddLanternsOverhead(Scenery& set) {
    AddLanterns(set, {-13, 18, 14}, {13, 18, 14}, 11, 0.9f);
}

void Build(Scenery& set) {
    AddSky(set, 0x84488C, 0x342C78, 0x141440);
    AddStars(set, 90);
    AddHills(set, 0x282458, 4.5f, 17, 3);
    set.flat.Dot({1.7f, 1.7f}, 0xFFE890, InSky(-11, 22, 2));
    AddFirework(set, InSky(-7.5f, 11, 4), 4.6f, PINK, 3.4f);
    AddFirework(set, InSky(8.5f, 14, 5), 5.5f, 0x60E0F0, 4.3f);
    AddFirework(set, InSky(-1, 21, 6), 4, 0x98F080, 5.3f);
    set.Stand(DrumTower(), {0, 33});
    AddStall(set, {-8, 27}, VERMILION, "stall_octopus");
    AddStall(set, {8, 27}, 0x3C80D0, "stall_ice");
    AddStall(set, {-14.5f, 26}, 0x38A070, "stall_goldfish");
    AddStall(set, {14.5f, 26}, 0xE878A8, "stall_candy");
    for (float side : BOTH_SIDES) {
        AddLanterns(set, {side * 2.4f, 7, 30.4f}, {side * 16, 11.5f, 24}, 8, 0.9f);
        set.Stand(Tree(0x305060), {side * 21, 34}, 0, 1.7f);
        for (float z : {-3.f, 4.f, 11.f, 17.f}) {
            // Moves the lamps outward with depth, from x 4.7 at z -3 to 6.825 at z 17. The max
            // keeps the nearest pair from sliding inward.
            const Vec3 at{side * (4.7f + std::max(z, 0.f) / 8), 0, z};
            set.solid.Box({0.85f, 0.15f, 0.85f}, DARK_WOOD, at);
            set.flat.Box({0.7f, 1, 0.7f}, 0xFFCC70, at).Patch({0.55f, 0.55f}, 0xFFF0B8, at + Vec3(0, 1.02f, 0));
            set.sheer.Glow({2.3f, 2.3f}, LAMPLIGHT, at + Vec3(0, 0.1f, 0), FACE_UP);
        }
    }
    set.SingleOnly(AddLanternsOverhead);
}

void AddTub(Scenery& set, Vec2 at, const Model& floating) {
    Model tub{.sides = 16};
    tub.Post(1.4f, 0.5f, BLUE).Spot({1.25f, 1.25f}, 0x90E0F0, {0, 0.52f, 0});
    // Sets a copy 0.7 out from the axis and 0.04 above the water, then turns it to 20, 110, 200 or
    // 290 degrees. The colour numbers come out as 0, 4, 6 and 10.
    for (int i = 0; i < 4; ++i)
        tub.Put(Model().Add(floating, Rainbow(i % 2 * 4 + i / 2 * 6), {.at = {0.7f, 0.56f, 0}}), {}, 90 * i + 20);
    set.Stand(tub, at);
}

void GoldfishScooping(Scenery& set) {
    const Model fish =
        Model().Spot({0.16f, 0.3f}, RED, {}).Cutout({{0, -0.2f}, {0.2f, -0.55f}, {-0.2f, -0.55f}}, RED, {}, FACE_UP);
    for (const Vec2& at : {Vec2(-6.4f, 14), {3.3f, 0.5f}}) AddTub(set, at, fish);
}

void WaterBalloons(Scenery& set) {
    for (const Vec2& at : {Vec2(6.4f, 14), {-3.3f, 0.5f}}) AddTub(set, at, Model{.sides = 8}.Sphere(0.33f, RED, {}));
}

void StrayCats(Scenery& set) {
    set.Stand(Cat(ORANGE), {-6.2f, 14}, -20, 1.1f);
    set.Stand(Cat(PAPER), {6.2f, 14}, 20, 1.1f);
}

}  // namespace

Place Festival() {
    return {.id = "festival",
            .name = "夏まつりコート",
            .desk = DeskType::CRAFT,
            .isNight = true,
            .build = Build,
            .patterns = {GoldfishScooping, WaterBalloons, StrayCats}};
}

}  // namespace brisken::stages
