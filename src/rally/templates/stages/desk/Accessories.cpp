// Flat things that lie beside the courts, where no prop stands. Nothing collides with them.
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/DeskTemplates.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::stages {
namespace {

constexpr Vec3 NEAR_RIGHT{1.82f, 0, -1.8f}, FAR_LEFT{-1.82f, 0, 2.1f}, FAR_END{0, 0, 3.78f};
// Half the gap between two things laid side by side, which end up 0.13 apart.
constexpr Vec3 BESIDE{0.065f, 0, 0};

// Built upright from the bottom and then laid down. The paper band is 0.005 wider than the wax, so
// it covers it, and the tip starts where the wax ends at 0.5.
Model Crayon(Paint wax) {
    return Lying(Model{.sides = 8}
                     .Post(0.045f, 0.5f, wax)
                     .Post(0.05f, 0.3f, math::Mix(wax.color, colors::WHITE, 0.4f), {0, 0.1f, 0})
                     .Cone(0.04f, 0.012f, 0.12f, wax, {0, 0.5f, 0}));
}

Model Scissors() {
    Model scissors;
    // The side serves as a sign: each blade starts on its handle's side and crosses to the other.
    // One lies 0.014 above the other, more than the 0.012 thickness, so they do not cut into each
    // other.
    for (float side : BOTH_SIDES) {
        scissors.Ring(0.062f, 0.022f, RED, {side * 0.08f, 0.025f, -0.3f});
        scissors.Slab({{side * 0.06f, -0.24f}, {-side * 0.045f, 0}, {-side * 0.05f, 0.45f}, {side * 0.03f, 0}}, 0.012f,
                      0xDDE4EA, {0, 0.025f + side * 0.007f, 0}, FACE_UP);
    }
    return scissors.Spot({0.018f, 0.018f}, INK, {0, 0.042f, -0.02f});
}

Model Sweet(Paint wrapper) {
    Model sweet{.sides = 8};
    sweet.Blob({0.07f, 0.06f, 0.09f}, wrapper, {0, 0.06f, 0});
    // Multiplying the turn by the side lays the cones in opposite directions, with their wide ends
    // outwards.
    for (float side : BOTH_SIDES) sweet.Cone(0.01f, 0.06f, 0.09f, PAPER, {0, 0.06f, side * 0.08f}, FACE_UP * side);
    return sweet;
}

Model Brush(Paint paint) {
    // The parts are stacked by height: the handle ends at 0.85, and the metal adds 0.14, so the
    // bristles start at 0.99.
    return Lying(Model{.sides = 8}
                     .Cone(0.02f, 0.036f, 0.85f, DARK_WOOD)
                     .Post(0.038f, 0.14f, STEEL, {0, 0.85f, 0})
                     .Lathe({{0.036f, 0}, {0.052f, 0.08f}, {0, 0.24f}}, paint, {0, 0.99f, 0}));
}

Model PaintTube(Paint paint) {
    return Model()
        .SoftBox({0.15f, 0.08f, 0.32f}, 0.035f, 0xE6ECF0)
        .Box({0.155f, 0.085f, 0.14f}, paint)
        .Post(0.04f, 0.08f, paint, {0, 0.04f, 0.16f}, FACE_UP);
}

Model WritingSet() {
    Model set;
    set.Put(Lying(Pencil(1.2f, GREEN)), NEAR_RIGHT - BESIDE, 2)
        .Put(Lying(Pencil(0.9f, RED, RED)), NEAR_RIGHT + BESIDE, -2);
    set.Put(Ruler({0.22f, 1.6f}, GLASS), FAR_LEFT, 2);
    // The case is 0.16 high, and the stripe lies 0.002 above it to stay visible.
    return set.SoftBox({1.3f, 0.16f, 0.3f}, 0.07f, 0x4A78C8, FAR_END)
        .Patch({1.15f, 0.03f}, YELLOW, FAR_END + Vec3(0, 0.162f, 0));
}

Model CrayonSet() {
    Model set;
    for (int i = 0; i < 3; ++i) {
        // Crayons lie 0.7 apart, with the middle one 0.03 aside and each turned differently, for
        // an untidy row. Those on the left are turned about 180 degrees to point the other way.
        const Vec3 along{0.03f * (i % 2), 0, 0.7f * (i - 1)};
        set.Put(Crayon(Rainbow(i)), NEAR_RIGHT + along, 14 - 13 * i)
            .Put(Crayon(Rainbow(i + 3)), FAR_LEFT + along, 190 - 12 * i);
    }
    return set.Put(Crayon(PINK), FAR_END, 80);
}

Model CuttingSet() {
    Model set;
    set.Put(Scissors(), NEAR_RIGHT, 3).Put(Lying(Marker(0.9f, PURPLE)), FAR_LEFT, -5);
    for (int i = 0; i < 4; ++i)
        set.Box({0.28f, 0.01f, 0.28f}, Rainbow(i), FAR_END + Vec3(0.24f * i - 0.8f, 0.012f * i, 0), {0, 17 * i, 0});
    return set.Ring(0.11f, 0.04f, YELLOW, FAR_LEFT + Vec3(0, 0.04f, 0.85f));
}

Model SnackSet() {
    Model set;
    for (int i = 0; i < 3; ++i) {
        // The index less one centres the row: the sweets lie at -0.45, 0 and 0.45 from the middle.
        const Vec3 along{0, 0, 0.45f * (i - 1)};
        set.Put(Sweet(Rainbow(i)), NEAR_RIGHT + along, 35 - 30 * i)
            .Put(Sweet(Rainbow(i + 4)), FAR_LEFT + along, 25 * i - 20);
    }
    for (float x : {0.5f, 0.85f})
        set.Post(0.14f, 0.04f, 0xF0C070, FAR_END + Vec3(x, 0, 0))
            .Spot({0.06f, 0.06f}, RED, FAR_END + Vec3(x, 0.043f, 0));
    return set;
}

Model PaintingSet() {
    Model set;
    set.Put(Brush(BLUE), NEAR_RIGHT, 3).Put(Brush(RED), FAR_END, 86);
    // The tubes are 0.55 apart and turned by 20, -2 and -24 degrees.
    for (int i = 0; i < 3; ++i) set.Put(PaintTube(Rainbow(i + 1)), FAR_LEFT + Vec3(0, 0, 0.55f * (i - 1)), 20 - 22 * i);
    return set;
}

}  // namespace

void RegisterAccessories() {
    int no = 0;
    // A set's place in this list gives the number in its template name, from 0, so a new set
    // belongs at the end, or the later ones change their names. The model is built only when the
    // template is used, and is lifted to the desk's surface there.
    for (const auto set : {WritingSet, CrayonSet, CuttingSet, SnackSet, PaintingSet}) {
        Templates::Register(ResourceName::DESK_SUBSET_NORMAL + std::to_string(no++), [set](Node root) {
            AddMesh(root, Share(set()), StationeryMaterial(), {.at = {0, geometry::SURFACE_HEIGHT, 0}});
        });
    }
}

}  // namespace brisken::stages
