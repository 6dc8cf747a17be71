// Erasers stand on their ends where returns come down: knock three of them over with the machine's serves sent back. A
// sharpener pops up behind the net, and a serve that lands twice on the player's side fails.
#include "challenge/BallOperation.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/DuckMove.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 MACHINE_AT{1.2f, 8.4f, 3.3f};
constexpr int ERASER_NUM = 5;
constexpr float ERASER_Z = 1.05f, ERASER_SPACING = 0.4f;
constexpr Vec3 MOLE_HOLE{0, SURFACE_HEIGHT + 0.2f, 0.6f};
constexpr Vec3 MOLE_SIZE{0.5f, 0.4f, 0.3f};
constexpr float NEAR_SIDE_DEPTH = 4;  // the player's half of the desk
constexpr float PAD_HEIGHT = 0.02f;  // thinner than the shuttle, so that a hop off the desk leaves it and comes back in

}  // namespace

void BuildSharpenerMole(Node root) {
    const auto stage =
        AddStage(root, {.play = ChallengeData::PlayType::STOCK_AND_LIMIT_TIME,
                        .clear = ChallengeData::ClearType::TARGET_FALL,
                        .serve = ChallengeData::ServeType::MACHINE,
                        .stock = 8,
                        .limitTime = 45,
                        .clearNeed = 2,
                        .racketNo = 4,
                        .stopTimeLimit = 2.5f,
                        .conditions = "８球・４５秒で消しゴムを２個たおそう！\n自分のコートに落としたら失敗"});
    AddMachine(stage, MACHINE_AT,
               {{-0.6f, SURFACE_HEIGHT, -1.9f}, {0.6f, SURFACE_HEIGHT, -2.1f}, {0, SURFACE_HEIGHT, -2.6f}});

    for (int i = 0; i < ERASER_NUM; ++i) {
        // On its end, the sleeve toward the player.
        Model upright;
        upright.Merge(Eraser(Rainbow(i)), {.turn = TOWARD_PLAYER});
        const float x = (i - (ERASER_NUM - 1) / 2.f) * ERASER_SPACING;
        AddThing(stage, {.name = "Eraser", .model = upright, .at = {x, SURFACE_HEIGHT, ERASER_Z}, .mass = 0.12f});
    }

    // Hidden under the desk at its lowest; solid only while it shows.
    const Node hole = stage->node.AddChild("MoleHole", MOLE_HOLE);
    const Node mole = hole.AddChild("Sharpener");
    mole.SetTag(GameDataParams::TAG_OBJECT);
    mole.Add<BoxCollider>(MOLE_SIZE);
    AddMesh(mole,
            Share(Model().SoftBox(MOLE_SIZE, 0.05f, GREEN).Eyes(0.14f, 0.03f, {0, 0.28f, -MOLE_SIZE.z / 2 - 0.002f})),
            StationeryMaterial(), {.at = {0, -MOLE_SIZE.y / 2, 0}});
    const auto bob = mole.Add<DuckMove>();
    bob->speed = 0.9f;
    bob->downY = 1.2f;

    const Node pad = AddZone(stage, "NearSide", {0, SURFACE_HEIGHT + PAD_HEIGHT / 2, -NEAR_SIDE_DEPTH / 2},
                             {4, PAD_HEIGHT, NEAR_SIDE_DEPTH}, false);
    pad.Add<BallOperation>()->ADD_BOUND_CNT = 2;
    pad.Add<ChallengeCheckNg>()->IS_BALL_TWO_BOUND = true;
}

}  // namespace brisken::area1
