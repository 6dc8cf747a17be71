// Two pen trays lie on the far court, a sponge in each: return the machine's serves so that the shuttle comes to rest
// inside a tray three times before the time is up. A shuttle that only bounces through counts nothing.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeStage.h"
#include "challenge/CushionArea.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area4 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 MACHINE_AT{-1.2f, 8.4f, 3.4f};
constexpr float TRAY_X[] = {-1.1f, 1.1f};
constexpr float TRAY_Z = 2.8f;
constexpr Vec2 TRAY_INSIDE{0.8f, 0.8f};
constexpr float WALL = 0.05f, WALL_HEIGHT = 0.12f, SPONGE_HEIGHT = 0.05f;

Model Tray() {
    const Color plastic = Lighter(BLUE, 0.45f);
    const float outer = TRAY_INSIDE.x + 2 * WALL;
    Model tray;
    for (float side : BOTH_SIDES) {
        tray.Box({WALL, WALL_HEIGHT, outer}, plastic, {side * (TRAY_INSIDE.x + WALL) / 2, 0, 0});
        tray.Box({TRAY_INSIDE.x, WALL_HEIGHT, WALL}, plastic, {0, 0, side * (TRAY_INSIDE.y + WALL) / 2});
    }
    tray.SoftBox({TRAY_INSIDE.x, SPONGE_HEIGHT, TRAY_INSIDE.y}, 0.02f, YELLOW);
    for (int i = 0; i < 5; ++i) {
        tray.Spot({0.04f, 0.03f}, Darker(YELLOW, 0.15f),
                  {-0.3f + 0.15f * i, SPONGE_HEIGHT + 0.003f, (i % 2 ? 0.2f : -0.15f)});
    }
    return tray;
}

void AddTray(Ref<ChallengeStage> stage, float x) {
    const Node tray = stage->node.AddChild("Tray", OnDesk(x, TRAY_Z));
    AddMesh(tray, Share(Tray()), StationeryMaterial());
    // Its walls stop a shuttle like any prop beside the court.
    const Node walls = tray.AddChild("TrayWalls");
    walls.SetTag(GameDataParams::TAG_OUTER_OBJECT);
    for (float side : BOTH_SIDES) {
        walls.Add<BoxCollider>(Vec3(WALL, WALL_HEIGHT, TRAY_INSIDE.y + 2 * WALL),
                               Vec3(side * (TRAY_INSIDE.x + WALL) / 2, WALL_HEIGHT / 2, 0));
        walls.Add<BoxCollider>(Vec3(TRAY_INSIDE.x, WALL_HEIGHT, WALL),
                               Vec3(0, WALL_HEIGHT / 2, side * (TRAY_INSIDE.y + WALL) / 2));
    }

    // The sponge takes the speed out of a shuttle that lands on it, and keeps taking it while it lies there.
    constexpr float ZONE_HEIGHT = 0.25f;
    const Node sponge = tray.AddChild("Sponge", {0, ZONE_HEIGHT / 2, 0});
    sponge.SetTag(GameDataParams::TAG_TARGET);
    sponge.Add<BoxCollider>(Vec3(TRAY_INSIDE.x, ZONE_HEIGHT, TRAY_INSIDE.y))->isTrigger = true;
    const auto cushion = sponge.Add<CushionArea>();
    cushion->IS_BALL_CHECK = cushion->IS_HIT_EFFECT = cushion->IS_STAY_EFFECT = true;
    cushion->REDUCE_SPEED_HIT = 2.5f;
    cushion->REDUCE_SPEED_STAY = 1.5f;
    // Counts a shuttle at rest in it, once for each shuttle.
    const auto rest = sponge.Add<ChallengeHitCheck>();
    rest->IS_BALL_CHECK = rest->IS_ONCE_ONLY_AT_STOCK = true;
    rest->isPlaySe = true;
    rest->seIndex = Se::SE_PIANO_DO_UP;
    stage->hitCheckList.push_back(rest);
}

}  // namespace

void BuildSpongeTray(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::LIMIT_TIME,
                                              .clear = ChallengeData::ClearType::CONTACT_CHECK,
                                              .serve = ChallengeData::ServeType::MACHINE,
                                              .stock = ChallengeData::ENDLESS_STOCK_NUM,
                                              .limitTime = 60,
                                              .clearNeed = 3,
                                              .racketNo = 11,
                                              .stopTimeLimit = 3,
                                              .conditions = "マシンの球を打ち返して\nトレーの中で３回止めよう！\n"
                                                            "時間は６０秒"});
    area1::AddMachine(stage, MACHINE_AT,
                      {{-0.7f, SURFACE_HEIGHT, -2.0f}, {0.7f, SURFACE_HEIGHT, -2.0f}, {0, SURFACE_HEIGHT, -2.5f}});
    for (float x : TRAY_X) AddTray(stage, x);
}

}  // namespace brisken::area4
