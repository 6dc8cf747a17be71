// Things that stand outside the courts, light enough for a wide shot to knock them off the desk.
#include "data/GameDataParams.h"
#include "engine/physics/RigidBody.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"
#include "rally/templates/stages/StageTemplates.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken {
namespace {

using namespace geometry;
using namespace stages;

constexpr float PROP_MASS = 0.4f;

// The 0.245 box is a band 0.0025 proud of the carton on each side, so that the blue is not lost in
// the white.
Model MilkCarton() {
    return Model()
        .Box({0.24f, 0.3f, 0.24f}, WHITE)
        .Slab({{-0.12f, 0}, {0.12f, 0}, {0.01f, 0.09f}, {0.01f, 0.13f}, {-0.01f, 0.13f}, {-0.01f, 0.09f}}, 0.24f, BLUE,
              {0, 0.3f, 0}, {0, 90, 0})
        .Box({0.245f, 0.07f, 0.245f}, BLUE)
        .Dot({0.06f, 0.06f}, RED, {0, 0.18f, -0.122f});
}

// Three posts, each starting where the last one ends: 0.07, 0.22 and 0.15 make 0.44 in height.
Model GlueStick() {
    return Model{.sides = 12}
        .Post(0.085f, 0.07f, CHARCOAL)
        .Post(0.08f, 0.22f, YELLOW, {0, 0.07f, 0})
        .Post(0.088f, 0.15f, RED, {0, 0.29f, 0});
}

Model Sharpener() {
    return Model()
        .SoftBox({0.2f, 0.14f, 0.26f}, 0.04f, GREEN)
        .Patch({0.07f, 0.18f}, 0xE6ECF0, {0.02f, 0.142f, 0})
        .Dot({0.04f, 0.04f}, INK, {0, 0.07f, -0.132f});
}

// The face reaches z = -0.13, just past the body's -0.125, and the eyes sit 0.002 in front of it.
Model Daruma() {
    return Model{.sides = 12}
        .Blob({0.13f, 0.15f, 0.125f}, 0xE83848, {0, 0.15f, 0})
        .Blob({0.085f, 0.07f, 0.05f}, PAPER, {0, 0.2f, -0.08f})
        .Eyes(0.07f, 0.016f, {0, 0.21f, -0.132f});
}

Model PenCup() {
    Model cup;
    // The cup is solid: the dark disc 0.002 above its 0.26 rim passes for the hollow, and the
    // pencils come up through it.
    cup.Cone(0.1f, 0.12f, 0.26f, PURPLE).Spot({0.1f, 0.1f}, INK, {0, 0.262f, 0});
    for (float side : BOTH_SIDES) {
        // Merge is used because Put can turn a model about y alone, and these lean 8 degrees
        // outward.
        cup.Merge(Pencil(0.6f, side < 0 ? YELLOW : BLUE),
                  {.at = {side * 0.02f, 0.05f, 0}, .turn = {0, 0, -side * 8}, .scale = Vec3(0.75f)});
    }
    return cup;
}

// Its origin is its middle, which it topples about.
Node AddProp(Ref<DeskScript> desk, std::string_view name, const Model& model, Vec2 xz, float yaw) {
    const Bounds bounds = model.GetBounds();
    // A glue stick 0.44 high gets its middle 0.22 above the desk, and so stands on it. The mesh is
    // shifted by -bounds.center below to match, so that it lines up with a collider that is given
    // a size and no offset.
    const Node prop = desk->node.AddChild(name, {xz.x, SURFACE_HEIGHT + bounds.size.y / 2, xz.y});
    prop.SetLocalEuler({0, yaw, 0});
    prop.SetTag(GameDataParams::TAG_OUTER_OBJECT);
    prop.Add<RigidBody>()->mass = PROP_MASS;
    prop.Add<BoxCollider>(bounds.size);
    AddMesh(prop, Share(model), StationeryMaterial(), {.at = -bounds.center});
    // Every prop goes in this list; the two in the drop areas are put in arrayObjFront or
    // arrayObjBack as well.
    desk->arrayAreaObj.push_back(prop);
    return prop;
}

}  // namespace

// One to a drop area: two could be put down inside each other, and spring into the court.
void AddDeskProps(Ref<DeskScript> desk) {
    desk->arrayObjFront = {AddProp(desk, "Eraser", Eraser(RED), {DROP_AREA_FRONT.x, DROP_AREA_FRONT.z}, 4)};
    desk->arrayObjBack = {AddProp(desk, "MilkCarton", MilkCarton(), {DROP_AREA_BACK.x, DROP_AREA_BACK.z}, 8)};
    AddProp(desk, "Sharpener", Sharpener(), {1.83f, -0.65f}, -8);
    AddProp(desk, "GlueStick", GlueStick(), {-1.84f, 0.8f}, 0);
    AddProp(desk, "PenCup", PenCup(), {-1.76f, 3.76f}, 0);
    AddProp(desk, "Daruma", Daruma(), {1.76f, 3.76f}, 10);
}

}  // namespace brisken
