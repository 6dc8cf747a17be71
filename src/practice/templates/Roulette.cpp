/*
 * Builds the roulette toy on a desk: a base with running lamps, a wheel that can only turn about
 * its upright axis, and a racket above it that acts as the pointer. One table of sectors drives
 * the paint, the dividing lines, the pegs and the anchors, so that what the player sees agrees
 * with what decides the prize. The wheel and the racket leave their bodies and anchors in the
 * MiniGameManager; the base is decoration and needs no link to it.
 */
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "engine/effects/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Shapes.h"
#include "frame/kit/Style.h"
#include "practice/minigame/MiniGameManager.h"
#include "practice/minigame/MiniGameRacket.h"
#include "practice/templates/Builders.h"
#include "rally/CAC.h"
#include "rally/Geometry.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken::practice_templates {
namespace {

// Headings are degrees about the upright axis, with 0 along +z and 90 along +x. The sectors must
// follow one another without a gap, from 0 to 360, because borders and anchors are made from
// `from` alone.
struct Sector {
    float from, to;  // headings
    Color color;
};
// In the order of the prizes. They place both the paint and the anchors that decide the prize.
constexpr Sector SECTORS[] = {
    {0, 80, kit::RED},
    {80, 130, kit::YELLOW},
    {130, 235, kit::GREEN},
    {235, 360, kit::BLUE},
};
// Both tables are read with the same index when the wheel is built, so a sector without a prize
// would read past the end.
static_assert(std::size(SECTORS) == MiniGameManager::POINT_TABLE.size());

// Heights are above the desk.
constexpr float WHEEL_RADIUS = 1.5f;
constexpr float WHEEL_TOP = 0.42f;
constexpr float LAMP_RING_RADIUS = 1.7f, LAMP_HEIGHT = 0.36f;
constexpr int LAMP_COUNT = 24;
constexpr int SIDES = 48;

constexpr float RACKET_SCALE = 1.45f;
constexpr float RACKET_HANG_HEIGHT = 1.5f;
// The collider, the model's offset and the foot of the arrowhead all use this length, so a new
// scale carries through to all three.
constexpr Vec3 RACKET_SIZE{0.7f, 0.1f, geometry::RACKET_LENGTH* RACKET_SCALE};
constexpr float POINTER_REACH = 1.08f;

// The fastest wheel runs down in five seconds. The racket skids, so that the prize stays open to the end.
constexpr float WHEEL_DRAG = 0.85f, RACKET_DRAG = 0.35f;
constexpr float FRICTION = 0.2f, BOUNCINESS = 0.55f;

const Material PLASTIC{.gloss = 0.5f, .outline = 0.014f};

// Turns a heading into a place round the toy's axis: heading 90 with radius 1.5 gives (1.5,
// height, 0).
Vec3 Toward(float heading, float radius, float height = 0) {
    return math::Euler(0, heading, 0) * Vec3(0, height, radius);
}

// Takes every so many lamps of the ring, starting at `first`. With first 1 and every 3 these are
// lamps 1, 4 and so on up to 22, eight in all, 45 degrees apart.
Mesh Lamps(int first, int every, Color color, float radius) {
    Mesh lamps;
    for (int i = first; i < LAMP_COUNT; i += every) {
        lamps.Add(shape::Sphere(radius, 8), color,
                  {.at = Toward(360.f * i / LAMP_COUNT, LAMP_RING_RADIUS, LAMP_HEIGHT)});
    }
    return lamps;
}

// Its lamps chase one another round the rim.
void AddBase(Node toy) {
    // LAMP_COUNT should stay a multiple of this, or the pattern breaks where the ring closes.
    constexpr int LAMP_GROUPS = 3;
    constexpr float LAMP_TIME = 0.18f;

    Mesh base;
    base.Add(shape::Lathe({{0, 0}, {1.86f, 0}, {1.9f, 0.04f}, {1.9f, 0.1f}, {1.86f, 0.14f}, {0, 0.14f}}, SIDES),
             kit::PAPER);
    base.Add(shape::Lathe(
                 {{1.84f, 0.14f}, {1.85f, 0.26f}, {1.8f, 0.34f}, {1.72f, 0.36f}, {1.58f, 0.36f}, {1.56f, 0.2f}}, SIDES),
             kit::ORANGE);
    base.Add(shape::Disc(1.58f, SIDES), kit::INK, {.at = {0, 0.2f, 0}, .outlined = false});
    // All 24 dim lamps belong to the base and stay visible. The lit ones are larger, 0.078 against
    // 0.058, so they enclose the dim ones when they come on.
    base.Merge(Lamps(0, 1, Color::Hex(0xFFC98A), 0.058f));
    AddMesh(toy, Share(std::move(base)), PLASTIC);
    AddSprite(toy, "roulette_base_shadow", {.at = {0.06f, 0.01f, -0.08f}, .size = Vec2(4.3f)})
        ->node.SetLocalEuler({90, 0, 0});

    AnimationClip chase{.name = "Chase", .length = LAMP_GROUPS * LAMP_TIME, .loop = true};
    for (int group = 0; group < LAMP_GROUPS; ++group) {
        const auto lit = AddMesh(toy, Share(Lamps(group, LAMP_GROUPS, Color::Hex(0xFFFBC8), 0.078f)), {.lit = false});
        // Each group has its own third of the 0.54 seconds: group 1 is lit from 0.18 to 0.36, and
        // group 2 goes out as the loop brings group 0 back.
        const float on = group * LAMP_TIME, off = on + LAMP_TIME;
        // The pairs of keys a thousandth of a second apart make a sharp switch, where one key at
        // each end would leave a long ramp.
        chase.tracks.push_back(
            {.node = lit->node, .active = {{on - 0.001f, 0.f}, {on, 1.f}, {off, 1.f}, {off + 0.001f, 0.f}}});
    }
    const auto lamps = toy.Add<Animator>();
    lamps->clips = {chase};
    lamps->playOnEnable = true;
}

// A flat piece of a ring, facing up.
Mesh Arc(const Sector& sector, float inner, float outer, Color innerColor, Color outerColor) {
    constexpr uint32_t STEPS = 16;
    Mesh arc;
    // Each step adds one inner and one outer vertex, so 16 steps need 17 pairs; the last pair only
    // closes the strip and starts no triangles of its own.
    for (uint32_t i = 0; i <= STEPS; ++i) {
        const float heading = math::Lerp(sector.from, sector.to, static_cast<float>(i) / STEPS);
        arc.vertices.push_back({.position = Toward(heading, inner), .normal = math::UP, .paint = innerColor});
        arc.vertices.push_back({.position = Toward(heading, outer), .normal = math::UP, .paint = outerColor});
        const uint32_t here = 2 * i, next = here + 2;
        // Both triangles go round in the same direction. Swapping two indices of one would turn
        // that half of the strip to face down.
        if (i < STEPS) arc.indices.insert(arc.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    return arc;
}

void PaintSector(Node wheel, const Sector& sector, int prize) {
    constexpr float PRINT_SCALE = 0.0042f;
    const Color pale = math::Lerp(sector.color, kit::WHITE, 0.5f);
    // With an inner radius of 0 the inner vertices all meet at the hub, and the colour runs from
    // pale there to full at the rim.
    const Node paint = AddMesh(wheel, Share(Arc(sector, 0, WHEEL_RADIUS, pale, sector.color)), {.lit = false})->node;
    paint.SetName("Sector");

    const float middle = (sector.from + sector.to) / 2;
    // The picture is found by the number of points, so a new value in the prize table needs a
    // picture of that name. It is laid flat, turned to the middle of its sector (105 degrees for
    // the one from 80 to 130) and raised 0.01 to stay clear of the paint.
    AddSprite(paint, fmt::format("prize_{}", prize), {.at = Toward(middle, 1.17f, 0.01f), .scale = PRINT_SCALE})
        ->node.SetLocalEuler({90, middle, 0});
}

// The disc under the paint, with its rim, the lines between the sectors and a peg at the end of each.
Mesh WheelFrame() {
    Mesh frame;
    frame.Add(shape::Cylinder(WHEEL_RADIUS, 0.16f, SIDES), kit::PAPER, {.at = {0, -0.09f, 0}});
    frame.Add(shape::Torus(WHEEL_RADIUS, 0.045f, SIDES), kit::WHITE);
    // The two discs of the hub lie at 0.014 and 0.018, above the paint at 0 and the prints at
    // 0.01, so that no two surfaces share a height and flicker.
    frame.Add(shape::Disc(0.2f), kit::WHITE, {.at = {0, 0.014f, 0}, .outlined = false});
    frame.Add(shape::Disc(0.14f), kit::ORANGE, {.at = {0, 0.018f, 0}, .outlined = false});
    // One line and one peg at each `from` are enough, since a sector ends where the next begins
    // and 360 is the same border as 0.
    for (const Sector& sector : SECTORS) {
        // The box is as long as the radius and centred halfway out, so it runs from the hub to the
        // rim.
        frame.Add(shape::Box({0.035f, 0.02f, WHEEL_RADIUS}), kit::WHITE,
                  {.at = Toward(sector.from, WHEEL_RADIUS / 2), .turn = {0, sector.from, 0}, .outlined = false});
        frame.Add(shape::Capsule(0.06f, 0.3f), kit::YELLOW, {.at = Toward(sector.from, WHEEL_RADIUS, 0.07f)});
    }
    return frame;
}

void AddSolid(Node body, Vec3 size, Vec3 center) {
    const auto box = body.Add<BoxCollider>(size, center);
    box->friction = FRICTION;
    box->bounciness = BOUNCINESS;
}

void AddWheel(Ref<MiniGameManager> game, Node toy) {
    const Node wheel = toy.AddChild("Wheel", {0, WHEEL_TOP});
    wheel.SetTag(GameDataParams::TAG_DESK);
    // The box is 0.3 high with its centre at -0.15, which puts its top at 0, level with the paint
    // that the racket seems to land on.
    AddSolid(wheel, {2 * WHEEL_RADIUS, 0.3f, 2 * WHEEL_RADIUS}, {0, -0.15f, 0});
    game->roulette = wheel.Add<RigidBody>();
    game->roulette->mass = 10;
    game->roulette->angularDrag = WHEEL_DRAG;
    game->roulette->useGravity = false;
    // Everything but the turn about y is frozen, so a racket that lands on the wheel can neither
    // push it away nor tip it.
    game->roulette->constraints = RigidBody::FREEZE_ALL & ~RigidBody::FREEZE_ROTATION_Y;

    AddMesh(wheel, Share(WheelFrame()), PLASTIC);
    for (size_t i = 0; i < std::size(SECTORS); ++i) {
        PaintSector(wheel, SECTORS[i], MiniGameManager::POINT_TABLE[i]);
        // Pushed in the order of the sectors, so index i here is also index i in the prize table.
        // The anchors are children of the wheel and turn with it.
        game->roulettePointAnchor.push_back(wheel.AddChild("SectorStart", Toward(SECTORS[i].from, WHEEL_RADIUS)));
    }
}

// It balances on its middle, with an arrowhead on the tip to show where it points.
void AddRacket(Ref<MiniGameManager> game, Node toy) {
    // The node is the racket's middle. It hangs 1.08 above the top of the wheel.
    const Node racket = toy.AddChild("Racket", {0, RACKET_HANG_HEIGHT});
    AddSolid(racket, RACKET_SIZE, {});
    game->racket = racket.Add<RigidBody>();
    game->racket->angularDrag = RACKET_DRAG;
    // As a child it turns with the racket, so the direction from the racket's node to this anchor
    // is where the racket points.
    game->racketDirAnchor = racket.AddChild("Pointing", {0, 0, POINTER_REACH});

    // The step back by half the length, together with the half turn, lays the model's middle on
    // the node, about which the body turns.
    const Node model =
        CAC::RLM()->InstantiateObj(0, racket.ToWorld({0, 0, -RACKET_SIZE.z / 2}), math::Euler(0, 180, 0), racket);
    model.SetLocalScale(Vec3(RACKET_SCALE));
    model.Get<RacketScript>()->ChangeColor(0);

    // The foot starts 0.06 inside the racket's end, so that no gap shows between the two.
    const float foot = RACKET_SIZE.z / 2 - 0.06f;
    // The outline is drawn in x and y, and the turn by 90 degrees below brings its y to the
    // racket's z. The tip thus falls on POINTER_REACH, the place of the "Pointing" anchor.
    const Mesh arrowhead = shape::Extrude({{-0.17f, foot}, {0.17f, foot}, {0, POINTER_REACH}}, 0.11f, 0.02f);
    AddMesh(racket, Share(Mesh().Add(arrowhead, kit::WHITE, {.turn = {90, 0, 0}})), {.gloss = 0.5f, .outline = 0.026f});

    // A child of the toy and not of the racket, so it does not tumble with it; MiniGameRacket gets
    // the reference instead. It lies 0.025 above the wheel's top, clear of the paint, the prints
    // and the hub.
    const Node shadow = toy.AddChild("RacketShadow", {0.04f, WHEEL_TOP + 0.025f, -0.05f});
    const auto picture = AddSprite(shadow, "roulette_shadow", {.color = kit::WHITE.WithAlpha(0.3f), .scale = 0.0068f});
    picture->node.SetLocalEuler({90, 0, 0});
    picture->renderQueue = 1;
    racket.Add<MiniGameRacket>()->shadow = shadow;
}

}  // namespace

void AddRoulette(Ref<MiniGameManager> game, Node desk) {
    const Node toy = desk.AddChild("Roulette");
    AddBase(toy);
    AddWheel(game, toy);
    AddRacket(game, toy);
}

}  // namespace brisken::practice_templates
