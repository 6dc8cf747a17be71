// Three low towers stand across the desk where a serve comes down, the outer two at its sides, an eraser on its end
// on each and a light cap on the middle one; a ruler guard slides before them. Topple three of them in time. The
// cap flies fast once hit, and a ramp by the right tower throws shots that land on it toward the side.
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/DontGoThroughThings.h"
#include "challenge/ObjMove.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "data/GameDataParams.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr float CASTLE_Z = 2.3f;
constexpr float TOWER_X[] = {-1.7f, 0, 1.7f};
constexpr Vec3 TOWER_SIZE{0.32f, 0.15f, 0.32f};
constexpr float GUARD_Z = 1.7f, GUARD_REACH = 1.2f;

stages::Model Tower() {
    return Model()
        .SoftBox(TOWER_SIZE, 0.03f, PALE_WOOD)
        .Patch({0.14f, 0.14f}, DARK_WOOD, {0, TOWER_SIZE.y + 0.002f, 0});
}

stages::Model StandingEraser(Paint sleeve) {
    Model upright;
    upright.Merge(Eraser(sleeve), {.turn = TOWARD_PLAYER});
    return upright;
}

stages::Model Cap() {
    return Model{.sides = 10}.Post(0.06f, 0.14f, BLUE).Sphere(0.03f, BLUE, {0, 0.15f, 0});
}

}  // namespace

void BuildEraserCastle(Node root) {
    const auto stage = AddStage(root, {.play = ChallengeData::PlayType::STOCK_AND_LIMIT_TIME,
                                       .clear = ChallengeData::ClearType::TARGET_FALL,
                                       .serve = ChallengeData::ServeType::MYSELF,
                                       .stock = 4,
                                       .limitTime = 30,
                                       .clearNeed = 3,
                                       .racketNo = 6,
                                       .stopTimeLimit = 3,
                                       .conditions = "４球・３０秒で、お城の上の\n４つのうち３つをたおそう！"});
    for (int i = 0; i < std::ssize(TOWER_X); ++i) {
        const float x = TOWER_X[i];
        AddThing(
            stage,
            {.name = "Tower", .model = Tower(), .at = {x, SURFACE_HEIGHT, CASTLE_Z}, .mass = 2, .isTarget = false});
        AddThing(stage, {.name = "Eraser",
                         .model = StandingEraser(Rainbow(i)),
                         .at = {x, SURFACE_HEIGHT + TOWER_SIZE.y, CASTLE_Z},
                         .yaw = 90,
                         .mass = 0.15f});
    }
    // On the middle eraser, so light that a hit throws it faster than a step of the physics can follow.
    const auto cap = AddThing(stage, {.name = "Cap",
                                      .model = Cap(),
                                      .at = {0, SURFACE_HEIGHT + TOWER_SIZE.y + 0.4f, CASTLE_Z},
                                      .mass = 0.03f,
                                      .sound = ObjContactSound::ObjType::LIGHT});
    cap->node.Add<DontGoThroughThings>();

    const auto guard = AddThing(stage, {.name = "Guard",
                                        .model = Ruler({0.25f, 0.9f}, GLASS),
                                        .at = {-GUARD_REACH, SURFACE_HEIGHT, GUARD_Z},
                                        .mass = 2,
                                        .isTarget = false});
    // Standing on its long edge, across the court.
    guard->node.SetLocalEuler({0, 90, 90});
    guard->node.SetLocalPosition({-GUARD_REACH, SURFACE_HEIGHT + 0.125f, GUARD_Z});
    const auto walk = guard->node.Add<ObjMove>();
    walk->moveTarget = {stage->node.AddChild("GuardLeft", {-GUARD_REACH, SURFACE_HEIGHT + 0.125f, GUARD_Z}),
                        stage->node.AddChild("GuardRight", {GUARD_REACH, SURFACE_HEIGHT + 0.125f, GUARD_Z})};
    walk->moveTargetNo = 1;
    walk->IS_LOOP = true;
    walk->LOOK_AT_TARGET = false;
    walk->MOVE_SPEED = 0.7f;

    // A wedge rising toward the right tower.
    AddPolygonSolid(stage, "Ramp", {1.1f, SURFACE_HEIGHT, CASTLE_Z}, {{-0.35f, 0}, {0.35f, 0}, {0.35f, 0.25f}}, 0.6f,
                    Lighter(ORANGE, 0.3f));
}

}  // namespace brisken::area1
