// A little tree stands at the right edge of the desk with a soccer ball caught in its branches, out over the edge.
// Hit the tree and the ball comes loose and falls off the desk while the tree sways.
#include <cmath>

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ObjContactSound.h"
#include "challenge/Stage_DropSoccerBallOnTheTree.h"
#include "challenge/templates/stages/Area2Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area2 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 TREE_AT{1.58f, SURFACE_HEIGHT, 2.1f};
constexpr float TRUNK_HEIGHT = 0.4f, TRUNK_RADIUS = 0.09f;
constexpr float CROWN_RADIUS = 0.42f, CROWN_MIDDLE = 0.78f;
constexpr float BALL_RADIUS = 0.17f;
// Just clear of the crown and wholly beyond the desk's edge, so that it falls to the floor once let go.
constexpr Vec3 BALL_AT{TREE_AT.x + CROWN_RADIUS + BALL_RADIUS + 0.04f, SURFACE_HEIGHT + CROWN_MIDDLE + 0.05f,
                       TREE_AT.z + 0.12f};

stages::Model ToyTree() {
    Model tree{.sides = 12};
    tree.Cone(TRUNK_RADIUS + 0.03f, TRUNK_RADIUS, TRUNK_HEIGHT + 0.1f, DARK_WOOD);
    tree.Blob({CROWN_RADIUS, 0.36f, CROWN_RADIUS}, LEAF, {0, CROWN_MIDDLE, 0});
    tree.Blob({0.26f, 0.22f, 0.24f}, Lighter(LEAF, 0.2f), {-0.18f, CROWN_MIDDLE + 0.26f, -0.1f});
    tree.Blob({0.24f, 0.2f, 0.22f}, Darker(LEAF, 0.1f), {0.22f, CROWN_MIDDLE + 0.2f, 0.08f});
    // A bough reaching out behind the ball, which seems to have stuck in its twigs.
    const Vec3 ball = BALL_AT - TREE_AT;
    tree.Rod({{0.2f, CROWN_MIDDLE - 0.1f, 0.1f},
              {ball.x - 0.1f, ball.y - 0.05f, ball.z + 0.2f},
              {ball.x + 0.15f, ball.y + 0.08f, ball.z + 0.18f}},
             0.03f, DARK_WOOD);
    tree.Blob({0.14f, 0.1f, 0.1f}, LEAF, {ball.x + 0.14f, ball.y + 0.14f, ball.z + 0.2f});
    tree.Blob({0.1f, 0.08f, 0.08f}, Lighter(LEAF, 0.2f), {ball.x - 0.08f, ball.y + 0.16f, ball.z + 0.16f});
    return tree;
}

stages::Model SoccerBall() {
    Model ball{.sides = 14};
    ball.Sphere(BALL_RADIUS, WHITE, {0, BALL_RADIUS, 0});
    // Black patches over the surface, each facing out from the middle.
    constexpr Vec2 PATCHES[] = {{0, 0},    {72, 0},   {144, 0},  {216, 0},  {288, 0}, {36, 60},
                                {108, 60}, {180, 60}, {252, 60}, {324, 60}, {0, -70}, {180, -75}};
    for (const Vec2& patch : PATCHES) {
        const float yaw = patch.x * math::DEG_TO_RAD, pitch = patch.y * math::DEG_TO_RAD;
        const Vec3 out{std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
        ball.Dot({0.055f, 0.055f}, CHARCOAL, Vec3(0, BALL_RADIUS, 0) + out * (BALL_RADIUS + 0.002f),
                 {patch.y, -patch.x, 0});
    }
    return ball;
}

}  // namespace

void BuildSoccerBallTree(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_DROP,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 4,
                                              .clearNeed = 1,
                                              .racketNo = 1,
                                              .racketColor = 1,
                                              .stopTimeLimit = 2,
                                              .conditions = "４球で木にひっかかった\nサッカーボールを落とそう！"});

    const Node ball = stage->node.AddChild("SoccerBall", BALL_AT);
    ball.SetTag(GameDataParams::TAG_TARGET);
    ball.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto ballBody = ball.Add<RigidBody>();
    ballBody->mass = 0.4f;
    ballBody->useGravity = false;
    ball.Add<SphereCollider>(BALL_RADIUS);
    AddMesh(ball, Share(SoccerBall()), StationeryMaterial(), {.at = {0, -BALL_RADIUS, 0}});
    ball.Add<ObjContactSound>()->objType = ObjContactSound::ObjType::LIGHT;
    stage->objList.push_back(ball.Add<ChallengeObj>());

    const Node tree = stage->node.AddChild("Tree", TREE_AT);
    tree.SetTag(GameDataParams::TAG_OBJECT);
    tree.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto body = tree.Add<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    tree.Add<BoxCollider>(Vec3(2 * TRUNK_RADIUS, TRUNK_HEIGHT, 2 * TRUNK_RADIUS), Vec3(0, TRUNK_HEIGHT / 2, 0));
    tree.Add<SphereCollider>(CROWN_RADIUS)->center = {0, CROWN_MIDDLE, 0};
    AddMesh(tree, Share(ToyTree()), StationeryMaterial());
    tree.Add<ObjContactSound>()->objType = ObjContactSound::ObjType::NORMAL;
    const auto shake = tree.Add<Stage_DropSoccerBallOnTheTree>();
    shake->soccerBallRigid = ballBody;
    shake->frequencyY = 2.5f;
    shake->magnitudeY = 6;
    shake->shakeTime = 1.2f;
}

}  // namespace brisken::area2
