// Three bottles stand on the very edge at the back of the desk. Before each, a big button: a machine serve returned
// onto it lets its bottle go, tipped toward the floor. All three must fall.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeSwitch.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area4 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 MACHINE_AT{0, 8.4f, 3.2f};
constexpr float BOTTLE_X[] = {-1.1f, 0, 1.1f};
constexpr uint32_t BOTTLE_PAINT[] = {GREEN, BLUE, ORANGE};
constexpr float BOTTLE_Z = geometry::DESK_HALF_SIZE.z;  // half of its foot over the edge
constexpr float BUTTON_Z = 2.5f;
constexpr Vec2 BUTTON_SIZE{0.9f, 1.0f};

Model Bottle(uint32_t paint) {
    return Model{.sides = 14}
        .Lathe({{0.1f, 0}, {0.1f, 0.3f}, {0.045f, 0.4f}, {0.04f, 0.5f}}, Lighter(paint, 0.4f))
        .Post(0.102f, 0.14f, PAPER, {0, 0.1f, 0})
        .Post(0.045f, 0.04f, paint, {0, 0.5f, 0});
}

// A flat button on the desk; its zone lets the bottle go, and it sinks and lights up once pressed.
void AddButton(Ref<ChallengeStage> stage, float x, Node bottle) {
    constexpr float ZONE_HEIGHT = 0.3f;
    const Node pad = stage->node.AddChild("BottleButton", OnDesk(x, BUTTON_Z));
    AddMesh(pad, Share(Model().SoftBox({BUTTON_SIZE.x, 0.03f, BUTTON_SIZE.y}, 0.02f, CHARCOAL)), StationeryMaterial());
    pad.Add<BoxCollider>(Vec3(BUTTON_SIZE.x, ZONE_HEIGHT, BUTTON_SIZE.y), Vec3(0, ZONE_HEIGHT / 2, 0))->isTrigger =
        true;
    const auto zone = pad.Add<ChallengeHitCheck>();
    zone->IS_MOMENT = zone->IS_BALL_CHECK = zone->IS_ONLY_ONCE_CHECK = true;
    const auto release = pad.Add<SwitchEvent>();
    release->onSwitchFallObj = true;
    release->onSwitchTargetFallObj = bottle;
    release->fallObjRight = true;  // its top toward the back of the desk

    const Node button = pad.AddChild("Button", {0, ChallengeSwitch::PRESS_DEPTH + 0.03f, 0});
    AddMesh(button,
            Share(Model{.sides = 16}.Post(0.32f, ChallengeSwitch::PRESS_DEPTH, STEEL,
                                          {0, -ChallengeSwitch::PRESS_DEPTH, 0})),
            StationeryMaterial());
    const auto face = AddMesh(button, Share(Model{.sides = 16}.Post(0.27f, 0.05f, WHITE)), StationeryMaterial());
    face->material.color = Color::Hex(RED);
    zone->IS_HIT_CHANGE_COLOR = true;
    zone->CHANGE_COLOR = Color::Hex(GREEN);
    zone->changeMatColorObj = face;
    button.Add<ChallengeSwitch>()->challengeHitCheck = zone;
}

}  // namespace

void BuildEdgeBottles(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_DROP,
                                              .serve = ChallengeData::ServeType::MACHINE,
                                              .stock = 10,
                                              .clearNeed = 3,
                                              .racketNo = 10,
                                              .stopTimeLimit = 2.5f,
                                              .conditions = "マシンの球を打ち返して\nボタンを押そう！\n"
                                                            "ビンを３本ともゆかに落とそう\n１０球まで"});
    area1::AddMachine(stage, MACHINE_AT,
                      {{-0.7f, SURFACE_HEIGHT, -2.0f}, {0.7f, SURFACE_HEIGHT, -2.0f}, {0, SURFACE_HEIGHT, -2.5f}});
    for (int i = 0; i < std::ssize(BOTTLE_X); ++i) {
        const auto bottle = area1::AddThing(stage, {.name = "Bottle",
                                                    .model = Bottle(BOTTLE_PAINT[i]),
                                                    .at = OnDesk(BOTTLE_X[i], BOTTLE_Z),
                                                    .mass = 0.3f,
                                                    .shape = area1::Shape::ROUND,
                                                    .sound = ObjContactSound::ObjType::GLASS});
        // Held on the edge until its button lets it go.
        bottle->node.Get<RigidBody>()->isKinematic = true;
        AddButton(stage, BOTTLE_X[i], bottle->node);
    }
}

}  // namespace brisken::area4
