/*
 * Builds the parts from which the area's stages are put together: rolling things, signal panels,
 * solid blocks and a few models. The Add functions hang a child under the stage or a given parent,
 * then give it its tag, collider and mesh. AddBall also enters its object in the stage's watched
 * list, whereas AddTrafficLight returns its script without registering it anywhere. The model
 * functions only make geometry and touch no stage.
 */
#include "challenge/templates/stages/Area3Kit.h"

#include <string>

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_MatchColorToTrafficLight.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area3 {
namespace {

using namespace stages;

// Both the drawn board and its collider take this size, which keeps them in step.
constexpr Vec3 BOARD_SIZE{0.8f, 0.42f, 0.07f};
constexpr float BOARD_LIFT = 0.1f;  // of its lower edge above the desk: a shot that lands before it still meets it
// With the rim of 0.02 each lamp reaches 0.16 from its centre, which leaves 0.04 between the two
// and fits within the board's half width of 0.4.
constexpr float LAMP_RADIUS = 0.14f, LAMP_APART = 0.36f;

// One face of the panel, with its two lamps: the one in the face's colour lit, the other dark.
void AddLampFace(Model& panel, bool isGreenLit, float side) {
    // Side -1 is the face toward the player, at z -0.037; the 0.002 keeps the lamps just off the
    // board's surface.
    const float faceZ = side * (BOARD_SIZE.z / 2 + 0.002f);
    const Vec3 turn{0, side < 0 ? 0.f : 180.f, 0};
    const float middle = BOARD_LIFT + BOARD_SIZE.y / 2;
    // Green on the left and red on the right, as the player sees the face.
    const float greenX = side * LAMP_APART / 2;
    // On the back face greenX changes sign, from -0.18 to 0.18, because the panel's half turn
    // mirrors x and so brings green to the left again.
    for (const bool isGreen : {true, false}) {
        const float x = isGreen ? greenX : -greenX;
        const bool isLit = isGreen == isGreenLit;
        const uint32_t color = isGreen ? GREEN : RED;
        panel.Dot({LAMP_RADIUS + 0.02f, LAMP_RADIUS + 0.02f}, INK, {x, middle, faceZ}, turn);
        // Rim, lamp and gleam each lie 0.001 further out along side, so the later one covers the
        // earlier on either face.
        panel.Dot({LAMP_RADIUS, LAMP_RADIUS}, isLit ? Paint(color) : Paint(Darker(color, 0.65f)),
                  {x, middle, faceZ + side * 0.001f}, turn);
        if (isLit) {
            panel.Dot({0.05f, 0.035f}, WHITE, {x + side * 0.045f, middle + 0.06f, faceZ + side * 0.002f}, turn);
        }
    }
}

Model TrafficPanel() {
    Model panel{.sides = 14};
    // The post runs 0.02 up into the board, so no gap shows at the joint.
    panel.Post(0.035f, BOARD_LIFT + 0.02f, STEEL)
        .Cone(0.1f, 0.1f, 0.02f, CHARCOAL)
        .SoftBox(BOARD_SIZE, 0.06f, CHARCOAL, {0, BOARD_LIFT, 0});
    AddLampFace(panel, true, -1);
    AddLampFace(panel, false, 1);
    return panel;
}

}  // namespace

Ref<ChallengeObj> AddBall(Ref<ChallengeStage> stage, std::string_view name, const Model& model, Vec3 at, float mass,
                          bool isTarget) {
    // The height alone sets the sphere's radius. A long model overhangs it: the lemon's tips reach
    // 0.18 from its middle, its collider only 0.12.
    const Bounds bounds = model.GetBounds();
    const Node obj = stage->node.AddChild(name, at + Vec3(0, bounds.size.y / 2, 0));
    obj.SetTag(isTarget ? GameDataParams::TAG_TARGET : GameDataParams::TAG_OBJECT);
    obj.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto body = obj.Add<RigidBody>();
    body->mass = mass;
    // A sphere rolls on for ever on a flat desk: this is the desk's grip, which brings it to a stop.
    body->drag = 1.5f;
    body->angularDrag = 2;
    obj.Add<SphereCollider>(bounds.size.y / 2);
    // Shifts the mesh so that its middle falls on the node, which is the sphere's centre;
    // otherwise it would swing round the ball as it rolls.
    AddMesh(obj, Share(model), StationeryMaterial(), {.at = -bounds.center});
    obj.Add<ObjContactSound>()->objType = ObjContactSound::ObjType::LIGHT;
    const auto watched = obj.Add<ChallengeObj>();
    stage->objList.push_back(watched);
    return watched;
}

Ref<Stage_MatchColorToTrafficLight> AddTrafficLight(Ref<ChallengeStage> stage, Vec3 at, bool isCorrect) {
    const Node panel = stage->node.AddChild("TrafficLight", at);
    // The model's green face looks toward the player unturned; a half turn brings the red one
    // round. The script is told the same flag below, and the two must agree.
    panel.SetLocalEuler({0, isCorrect ? 0.f : 180.f, 0});
    panel.SetTag(GameDataParams::TAG_OBJECT);
    panel.Add<RigidBody>()->isKinematic = true;
    // Covers the board only, from 0.1 to 0.52 above the desk; the post and foot stop nothing.
    panel.Add<BoxCollider>(BOARD_SIZE, Vec3(0, BOARD_LIFT + BOARD_SIZE.y / 2, 0));
    AddMesh(panel, Share(TrafficPanel()), StationeryMaterial());
    const auto light = panel.Add<Stage_MatchColorToTrafficLight>();
    light->isCorrect = isCorrect;
    return light;
}

// Without a body the collider stays where it is put. Yaw turns the block about the middle of its
// underside.
Node AddBlock(Node parent, std::string_view name, Vec3 at, Vec3 size, Paint paint, float yaw) {
    const Node block = parent.AddChild(name, at);
    block.SetLocalEuler({0, yaw, 0});
    block.SetTag(GameDataParams::TAG_OBJECT);
    block.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    AddMesh(block, Share(Model().SoftBox(size, 0.02f, paint)), StationeryMaterial());
    return block;
}

Model Lemon() {
    return Model{.sides = 14}
        .Blob({0.15f, 0.12f, 0.12f}, YELLOW, {0, 0.12f, 0})
        .Blob({0.035f, 0.03f, 0.03f}, YELLOW, {0.145f, 0.12f, 0})
        .Blob({0.035f, 0.03f, 0.03f}, YELLOW, {-0.145f, 0.12f, 0})
        .Dot({0.04f, 0.022f}, LEAF, {0.03f, 0.2f, -0.085f}, {-30, 0, 20});
}

Model Bee() {
    Model bee{.sides = 14};
    bee.Blob({0.1f, 0.09f, 0.12f}, YELLOW, {0, 0.09f, 0});
    // Turned upright, so the bands circle the body across its length.
    for (float z : {-0.02f, 0.05f}) bee.Ring(0.085f, 0.018f, CHARCOAL, {0, 0.09f, z}, {90, 0, 0});
    bee.Eyes(0.07f, 0.014f, {0, 0.12f, -0.116f});
    for (float side : BOTH_SIDES) {
        bee.Blob({0.07f, 0.015f, 0.045f}, Lighter(GLASS, 0.4f), {side * 0.08f, 0.18f, 0.01f}, {0, 0, side * 25});
    }
    return bee;
}

// The layers rise by 0.002 from the sheet at 0.025 to the spots at 0.029, so that they do not
// flicker.
Model Underlay(Vec2 size) {
    return Model()
        .SoftBox({size.x, 0.025f, size.y}, 0.012f, Lighter(BLUE, 0.15f))
        .Patch({size.x - 0.1f, size.y - 0.1f}, Lighter(BLUE, 0.55f), {0, 0.027f, 0})
        .Spot({0.12f, 0.12f}, YELLOW, {-size.x / 4, 0.029f, 0})
        .Spot({0.07f, 0.07f}, PINK, {size.x / 5, 0.029f, size.y / 5})
        .Patch({0.3f, 0.06f}, PINK, {0, 0.029f, -size.y / 2 + 0.12f});
}

}  // namespace brisken::area3
