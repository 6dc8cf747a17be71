/*
 * Supplies the scene tests with a small stage made in code and puts it into the real challenge
 * scene. SetUp registers a scene template that copies the stage field each time the scene is
 * built, and the manager's stageTemplate then builds the stage from that copy. Enter therefore
 * stores the rules before it goes to the scene, and a retry picks up whatever the test has changed
 * since.
 */
#include "challenge/ChallengeObj.h"
#include "challenge/Scene_ChallengeTest.h"
#include "challenge/ServeMachine.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "data/GameDataParams.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken {
namespace {

using namespace geometry;

constexpr Vec3 BOX_SIZE{0.5f, 0.4f, 0.5f};
// Half the box's height, 0.2, above the surface, so that it rests on the desk from the start.
constexpr Vec3 BOX_AT{0.6f, SURFACE_HEIGHT + BOX_SIZE.y / 2, 2.4f};
constexpr Vec3 ZONE_AT{-0.8f, SURFACE_HEIGHT + 0.2f, 1.6f};

void AddTargetBox(Ref<ChallengeStage> stage) {
    const Node box = stage->node.AddChild("TargetBox", BOX_AT);
    box.SetTag(GameDataParams::TAG_TARGET);
    box.SetLayer(GameDataParams::LAYER_OBJECT);
    box.Add<RigidBody>()->mass = 0.3f;
    box.Add<BoxCollider>(BOX_SIZE);
    // Modelled from its foot upwards, hence the shift by -0.2 below to fit the centred collider;
    // the patch lies 0.002 above the top so that the two surfaces don't coincide.
    const stages::Model model = stages::Model()
                                    .SoftBox(BOX_SIZE, 0.05f, stages::ORANGE)
                                    .Patch({0.3f, 0.3f}, stages::YELLOW, {0, BOX_SIZE.y + 0.002f, 0});
    AddMesh(box, Share(model), stages::StationeryMaterial(), {.at = {0, -BOX_SIZE.y / 2, 0}});
    stage->objList.push_back(box.Add<ChallengeObj>());
}

void AddZone(Ref<ChallengeStage> stage) {
    const Node zone = stage->node.AddChild("Zone", ZONE_AT);
    zone.SetTag(GameDataParams::TAG_TARGET);
    const auto trigger = zone.Add<BoxCollider>(Vec3(0.6f, 0.4f, 0.6f));
    trigger->isTrigger = true;
    stage->hitCheckList.push_back(zone.Add<ChallengeHitCheck>());
}

}  // namespace

void BuildTestStage(Node root, const TestStage& rules) {
    const auto stage = root.Add<ChallengeStage>();
    stage->playType = rules.playType;
    stage->clearType = rules.clearType;
    stage->serveType = rules.serveType;
    stage->stockNum = rules.stockNum;
    stage->limitTime = rules.limitTime;
    stage->clearNeedNum = rules.clearNeedNum;
    stage->isJustSameClearNum = rules.isJustSameClearNum;
    stage->isStopNotWaitClear = rules.isStopNotWaitClear;
    stage->isCreateCloneBall = rules.isCreateCloneBall;
    stage->stopTimeLimit = rules.stopTimeLimit;
    stage->clearConditions = rules.clearConditions;
    AddTargetBox(stage);
    AddZone(stage);
    for (const Vec3& at : rules.machines) {
        const auto machine = root.AddChild("ServeMachine", at).Add<ServeMachine>();
        // Relative to the machine, so that each one aims at the same spot: from z 2.5 the target
        // at -2.2 becomes -4.7.
        machine->servePos = {Vec3(0, SURFACE_HEIGHT, -2.2f) - Vec3(at.x, at.y, at.z)};
        stage->serveMachineList.push_back(machine);
    }
}

void ChallengeSceneTest::SetUp() {
    GameTest::SetUp();
    Templates::Register("Scene_Challenge", [this](Node root) {
        BuildChallengeScene(root);
        // Copied by value, so later changes to the field don't reach a stage whose scene is
        // already built.
        const TestStage rules = stage;
        root.GetInChildren<ChallengeStageManager>(true)->stageTemplate = [rules](Node stageRoot) {
            BuildTestStage(stageRoot, rules);
        };
    });
}

void ChallengeSceneTest::Enter(const TestStage& rules) {
    stage = rules;
    GoTo(SceneType::CHALLENGE);
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
}

void ChallengeSceneTest::TapConditionsAway() {
    driver->WaitUntil([] { return Scene().clearConditionsDialog.IsActiveSelf(); }, 2, "the conditions");
    StepSeconds(1);
    driver->Tap("ClickClearConditionsDialog");
}

}  // namespace brisken
