/*
 * Builds two nets, one strung between pencils and one between fountain pens, and registers them as
 * templates. Heights are measured from the desk's surface, so the origin of a net lies on the
 * desk. A function models the frame of posts, band and cord; BuildNet then adds the colliders, the
 * transparent web that fills the gap between cord and band, and a painted shadow.
 */
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/stages/desk/DeskTemplates.h"
#include "rally/templates/stages/desk/Stationery.h"
#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::stages {
namespace {

using geometry::NET_WIDTH;

constexpr float TOP = geometry::NET_TOP - geometry::SURFACE_HEIGHT;
constexpr float BOTTOM = geometry::NET_BOTTOM - geometry::SURFACE_HEIGHT;
constexpr float BAND = 0.085f;  // any deeper, and it hides a shuttle in the far court
constexpr float POST_X = NET_WIDTH / 2 + 0.02f;

// A ruler clipped to two pencils, which are stuck in erasers.
Model PencilNet() {
    Model net;
    // A ruler lies along z with its base at 0. The turn stands it on edge along x, TOP - BAND / 2
    // brings its upper edge to TOP, and 0.01 centres its 0.02 thickness on the net.
    net.Merge(Ruler({BAND, NET_WIDTH}, 0xFFE66E), {.at = {0, TOP - BAND / 2, 0.01f}, .turn = {0, 90, -90}});
    for (float side : BOTH_SIDES) {
        const uint32_t color = side < 0 ? GREEN : ORANGE;
        net.Put(Eraser(BLUE), {side * POST_X, 0, 0}, 0, 1.15f)
            .Put(Pencil(TOP + 0.22f, color), {side * POST_X, 0.1f, 0});
        for (float y : {BOTTOM, TOP - BAND / 2}) net.Ring(0.052f, 0.016f, RED, {side * POST_X, y, 0});
    }
    return net.Rod({{-POST_X, BOTTOM, 0}, {POST_X, BOTTOM, 0}}, 0.008f, PAPER);
}

// For bosses: warning tape between two fountain pens in their ink bottles.
Model FountainPenNet() {
    constexpr uint32_t GOLD = 0xFFC828, LACQUER = 0xD42440;
    Model net;
    net.Box({NET_WIDTH, BAND, 0.02f}, GOLD, {0, TOP - BAND, 0});
    // Stripes 0.1 wide come every 0.22, which leaves 0.12 of gold between them. They lean 0.06 to
    // the right, hence the early stop at the far end.
    for (float x = 0.1f - NET_WIDTH / 2; x < NET_WIDTH / 2 - 0.15f; x += 0.22f) {
        net.Cutout({{0, 0}, {0.1f, 0}, {0.16f, BAND}, {0.06f, BAND}}, 0x342830, {x, TOP - BAND, -0.012f});
    }
    Model pen;
    pen.SoftBox({0.28f, 0.2f, 0.28f}, 0.06f, 0x483C8C).Panel({0.15f, 0.09f}, PAPER, {0, 0.055f, -0.142f});
    // The parts are stacked, each from where the last one ends: bottle to 0.2, collar to 0.26,
    // barrel to TOP, ring to TOP + 0.04, grip to TOP + 0.12, then the nib.
    pen.Post(0.085f, 0.06f, GOLD, {0, 0.2f, 0}).Cone(0.05f, 0.066f, TOP - 0.26f, LACQUER, {0, 0.26f, 0});
    pen.Post(0.07f, 0.04f, GOLD, {0, TOP, 0}).Cone(0.058f, 0.045f, 0.08f, CHARCOAL, {0, TOP + 0.04f, 0});
    pen.Slab({{-0.04f, 0}, {0.04f, 0}, {0.08f, 0.1f}, {0, 0.28f}, {-0.08f, 0.1f}}, 0.03f, GOLD, {0, TOP + 0.12f, 0});
    pen.Dot({0.016f, 0.016f}, INK, {0, TOP + 0.22f, -0.017f}).Panel({0.01f, 0.15f}, INK, {0, TOP + 0.22f, -0.017f});
    for (float side : BOTH_SIDES) net.Put(pen, {side * POST_X, 0, 0});
    return net.Rod({{-POST_X, BOTTOM, 0}, {POST_X, BOTTOM, 0}}, 0.008f, GOLD);
}

void BuildNet(Node root, Model frame, uint32_t stringColor) {
    constexpr float CELL = 0.122f;
    constexpr Vec2 WEB{NET_WIDTH, TOP - BAND - BOTTOM};
    AddNetColliders(root);
    AddMesh(root, Share(std::move(frame)), StationeryMaterial());
    // WEB / CELL repeats the texture once per 0.122 of web, so the holes keep their size if the
    // net's measures change.
    AddMesh(root, Share(shape::Quad(WEB, WEB / CELL)),
            {.color = Color::Hex(stringColor),
             .texture = "net_string",
             .lit = false,
             .blend = Blend::Alpha,
             .doubleSided = true},
            {.at = {0, BOTTOM + WEB.y / 2, 0}});

    constexpr Color SHADOW = Color::Hex(0x402010, 0.14f);
    const Model shadow = Model()
                             .Patch({NET_WIDTH, 0.05f}, SHADOW, {0.1f, 0.006f, 0.4f})
                             .Patch({NET_WIDTH, 0.22f}, SHADOW.WithAlpha(0.06f), {0.1f, 0.006f, 0.28f});
    AddMesh(root, Share(shadow), {.lit = false, .blend = Blend::Alpha})->renderQueue = GRAFFITI;
}

}  // namespace

void RegisterNets() {
    Templates::Register(ResourceName::NET + std::to_string(0), [](Node root) { BuildNet(root, PencilNet(), PAPER); });
    Templates::Register(ResourceName::NET + std::to_string(1),
                        [](Node root) { BuildNet(root, FountainPenNet(), 0xE8304C); });
}

}  // namespace brisken::stages
