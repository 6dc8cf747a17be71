// A box open toward the back holds a lemon and a toy bee: knock the lemon out of it onto the desk. The stage is
// cleared only once the bee has left the box too, and nothing may fall off the desk.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_TakeLemonOutOfTheBox.h"
#include "challenge/templates/stages/Area3Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area3 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 BOX_AT{0, SURFACE_HEIGHT, 2.3f};
constexpr Vec3 BOX_INSIDE{1.4f, 0.2f, 0.8f};
constexpr float NEAR_WALL_HEIGHT = 0.12f;  // low, so that the player sees into the box
constexpr float WALL = 0.06f;
constexpr float LEMON_X = -0.35f, BEE_X = 0.35f, THINGS_Z = BOX_AT.z + 0.15f;
constexpr float DESK_HALF_WIDTH = 2, DESK_FAR = 4;
constexpr float ZONE_HEIGHT = 0.4f;

}  // namespace

void BuildLemonInTheBox(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::ENEMY_BATTLE,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 5,
                                              .clearNeed = 1,
                                              .racketNo = 8,
                                              .stopTimeLimit = 3,
                                              .conditions = "５球で箱からレモンを出そう！\n"
                                                            "ハチが箱にいるとクリアできない\n"
                                                            "机から落とすと失敗"});

    const Node box = stage->node.AddChild("Box", BOX_AT);
    const float halfX = BOX_INSIDE.x / 2 + WALL / 2, halfZ = BOX_INSIDE.z / 2 + WALL / 2;
    AddBlock(box, "NearWall", {0, 0, -halfZ}, {BOX_INSIDE.x + 2 * WALL, NEAR_WALL_HEIGHT, WALL}, WOOD);
    for (float side : BOTH_SIDES) {
        AddBlock(box, "SideWall", {side * halfX, 0, 0}, {WALL, BOX_INSIDE.y, BOX_INSIDE.z + WALL}, WOOD);
    }
    area1::AddDecal(box, "BoxFloor", {}, {BOX_INSIDE.x, BOX_INSIDE.z}, PALE_WOOD);

    const auto lemon = AddBall(stage, "Lemon", Lemon(), {LEMON_X, SURFACE_HEIGHT, THINGS_Z}, 0.5f, true);
    const auto bee = AddBall(stage, "Bee", Bee(), {BEE_X, SURFACE_HEIGHT, THINGS_Z}, 0.4f, false);
    for (const auto& obj : {lemon, bee}) obj->IS_DROP_NG = true;

    // The desk round the box behind and beside it counts the lemon once it lies still there.
    const Node outside = stage->node.AddChild("OutsideTheBox", {0, SURFACE_HEIGHT + ZONE_HEIGHT / 2, 0});
    outside.SetTag(GameDataParams::TAG_TARGET);
    const float boxFar = BOX_AT.z + halfZ + WALL / 2, boxNear = BOX_AT.z - halfZ - WALL / 2;
    const float sideWidth = DESK_HALF_WIDTH - halfX - WALL / 2;
    outside
        .Add<BoxCollider>(Vec3(2 * DESK_HALF_WIDTH, ZONE_HEIGHT, DESK_FAR - boxFar),
                          Vec3(0, 0, (boxFar + DESK_FAR) / 2))
        ->isTrigger = true;
    for (float side : BOTH_SIDES) {
        outside
            .Add<BoxCollider>(Vec3(sideWidth, ZONE_HEIGHT, boxFar - boxNear + 0.6f),
                              Vec3(side * (DESK_HALF_WIDTH - sideWidth / 2), 0, (boxFar + boxNear - 0.6f) / 2))
            ->isTrigger = true;
    }
    const auto counted = outside.Add<ChallengeHitCheck>();
    counted->IS_TARGET_CHECK = true;
    stage->hitCheckList.push_back(counted);

    // A ruler on its edge along the desk's far end, so that a lemon knocked out hard stays on the desk.
    AddBlock(stage->node, "Kerb", {0, SURFACE_HEIGHT, DESK_FAR - 0.06f}, {2 * DESK_HALF_WIDTH - 0.1f, 0.2f, 0.06f},
             Lighter(ORANGE, 0.2f));

    const Node inside = box.AddChild("Inside", {0, BOX_INSIDE.y / 2 + 0.05f, 0});
    inside.Add<BoxCollider>(Vec3(BOX_INSIDE.x, BOX_INSIDE.y + 0.1f, BOX_INSIDE.z))->isTrigger = true;
    const auto script = inside.Add<Stage_TakeLemonOutOfTheBox>();
    script->clearHitCheck = counted;
    script->ngObject = bee->node;
}

}  // namespace brisken::area3
