// A princess edges along the desk toward her tower, three zombies walking after her. A pen case stands by her way:
// tipped over behind her, it lies across the zombies' way as a hood, and they walk into it and are caught. Come down
// on her, and she stops while they run at her; one that reaches her fails the stage.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_HelpPrincessByDropPenCase.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area4 {
namespace {

using namespace stages;
using Script = Stage_HelpPrincessByDropPenCase;

// The way along which she edges, behind the pen case as the player sees it.
constexpr float WAY_Z = 2.75f;
constexpr float PRINCESS_X = -0.1f, TOWER_X = 1.75f;
constexpr Vec3 PRINCESS_SIZE{0.24f, 0.46f, 0.24f};
constexpr float NG_MARGIN = 0.05f;  // her NG zone reaches this far around her
constexpr float PEN_CASE_X = 0.3f, PEN_CASE_Z = 2.0f;
constexpr float CATCH_REACH = 0.15f;  // the catching trigger's reach out of the hood's mouth
constexpr float ZOMBIE_X[] = {-0.75f, -1.03f, -1.31f};
constexpr Vec3 ZOMBIE_SIZE{0.2f, 0.3f, 0.2f};
constexpr float ZOMBIE_SPEED = 0.14f;
constexpr float PRINCESS_MASS = 0.5f, ZOMBIE_MASS = 0.3f, PEN_CASE_MASS = 1.5f;

Model Tower() {
    return Model{.sides = 12}
        .Post(0.16f, 0.5f, PAPER)
        .Box({0.1f, 0.16f, 0.02f}, DARK_WOOD, {0, 0, -0.155f})
        .Cone(0.2f, 0, 0.3f, RED, {0, 0.5f, 0})
        .Post(0.01f, 0.18f, INK, {0, 0.8f, 0})
        .Panel({0.12f, 0.07f}, YELLOW, {0.06f, 0.91f, 0}, {0, 90, 0});
}

// Its looks face along its forward axis, which the script turns toward the princess.
Node AddFigure(Ref<ChallengeStage> stage, std::string_view name, const Model& model, Vec3 foot, Vec3 size, float mass,
               float yaw) {
    const Node figure = stage->node.AddChild(name, foot + Vec3(0, size.y / 2, 0));
    figure.SetLocalEuler({0, yaw, 0});
    figure.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto body = figure.Add<RigidBody>();
    body->mass = mass;
    body->constraints = RigidBody::FREEZE_ROTATION;
    figure.Add<BoxCollider>(size);
    AddMesh(figure, Share(model), StationeryMaterial(), {.at = {0, -size.y / 2, 0}, .turn = {0, 180, 0}});
    return figure;
}

Node AddPrincess(Ref<ChallengeStage> stage) {
    // Facing the player as she sidles along.
    const Node princess =
        AddFigure(stage, "Princess", Princess(), OnDesk(PRINCESS_X, WAY_Z), PRINCESS_SIZE, PRINCESS_MASS, 180);
    princess.Get<RigidBody>()->constraints = RigidBody::FREEZE_ROTATION | RigidBody::FREEZE_POSITION_Z;
    // A zombie that touches her fails the stage; the pen case is no "Object" and may.
    const Node ng = princess.AddChild("NgZone");
    ng.Add<BoxCollider>(PRINCESS_SIZE + Vec3(2 * NG_MARGIN, NG_MARGIN, 2 * NG_MARGIN))->isTrigger = true;
    const auto check = ng.Add<ChallengeCheckNg>();
    check->IS_OBJ_CHECK = check->IS_CONTACT = true;
    return princess;
}

// Standing on its end with its hollow toward the zombies, its body's middle at the middle of the case.
Ref<Script> AddPenCase(Ref<ChallengeStage> stage) {
    const auto [length, width, depth, wall] = PEN_CASE;
    const Node pencase = stage->node.AddChild("PenCase", OnDesk(PEN_CASE_X, PEN_CASE_Z, length / 2));
    pencase.SetTag(GameDataParams::TAG_OUTER_OBJECT);
    pencase.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto body = pencase.Add<RigidBody>();
    body->mass = PEN_CASE_MASS;
    pencase.Add<BoxCollider>(Vec3(depth, length, wall), Vec3(0, 0, (wall - width) / 2));
    pencase.Add<BoxCollider>(Vec3(wall, length, width - wall), Vec3((depth - wall) / 2, 0, wall / 2));
    pencase.Add<BoxCollider>(Vec3(depth, wall, width - wall), Vec3(0, (wall - length) / 2, wall / 2));
    pencase.Add<BoxCollider>(Vec3(depth, wall, width - wall), Vec3(0, (length - wall) / 2, wall / 2));
    AddMesh(pencase, Share(PenCase()), StationeryMaterial(), {.at = {0, -length / 2, 0}});

    // Inside the hood it will make, and a little out of its mouth.
    const auto catcher = pencase.Add<BoxCollider>(Vec3(depth - wall + CATCH_REACH, length - 2 * wall, width - wall),
                                                  Vec3(-(wall + CATCH_REACH) / 2, 0, wall / 2));
    catcher->isTrigger = true;
    catcher->SetEnabled(false);

    // Where the far end comes down once the case lies flat.
    constexpr float END_HEIGHT = 0.1f, END_DEPTH = 0.4f;
    const float endZ = PEN_CASE_Z + width / 2 + length;
    const Node end = stage->node.AddChild("PenCaseEnd", OnDesk(PEN_CASE_X, endZ - 0.1f, END_HEIGHT / 2));
    end.Add<BoxCollider>(Vec3(depth, END_HEIGHT, END_DEPTH))->isTrigger = true;

    const auto script = pencase.Add<Script>();
    script->pencaseRigid = body;
    script->rotCheckObj = end;
    script->clearCollider = catcher;
    return script;
}

}  // namespace

void BuildPrincessRescue(Node root) {
    const auto stage = area1::AddStage(
        root, {.play = ChallengeData::PlayType::STOCK,
               .clear = ChallengeData::ClearType::ENEMY_BATTLE,
               .serve = ChallengeData::ServeType::MYSELF,
               .stock = 3,
               .racketNo = 12,
               .stopTimeLimit = 2,
               .conditions = "３球で、お姫さまが通ったら\nペンケースをたおして\nゾンビを３びきともつかまえよう！\n"
                             "ゾンビがお姫さまにさわったら失敗"});

    const Node tower = stage->node.AddChild("Tower", OnDesk(TOWER_X, WAY_Z));
    AddMesh(tower, Share(Tower()), StationeryMaterial());

    const auto script = AddPenCase(stage);
    script->princessObj = AddPrincess(stage);
    script->princessClass = {.princessRigid = script->princessObj.Get<RigidBody>(), .targetPoint = tower};
    for (int i = 0; i < std::ssize(ZOMBIE_X); ++i) {
        const Node zombie = AddFigure(stage, "Zombie" + std::to_string(i), Zombie(), OnDesk(ZOMBIE_X[i], WAY_Z),
                                      ZOMBIE_SIZE, ZOMBIE_MASS, 90);
        zombie.SetTag(GameDataParams::TAG_OBJECT);
        // Gliding just over the desk: pressed onto it, the friction would eat their slow walk.
        const auto body = zombie.Get<RigidBody>();
        body->useGravity = false;
        body->constraints = RigidBody::FREEZE_ROTATION | RigidBody::FREEZE_POSITION_Y;
        script->zombieObj.push_back(zombie);
        script->zombiesClass.push_back(
            {.zombieRigid = zombie.Get<RigidBody>(), .princess = script->princessObj, .moveSpeed = ZOMBIE_SPEED});
    }
}

}  // namespace brisken::area4
