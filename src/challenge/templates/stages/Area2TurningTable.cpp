// A round table in table-tennis green turns on a stand where a serve comes down, four markers standing near its rim.
// Time the serves to topple three of them; a toppled marker stays where it fell.
#include <cmath>

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_RollingPinponDrop.h"
#include "challenge/templates/stages/Area2Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area2 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 TABLE_AT{0, SURFACE_HEIGHT, 2.1f};
constexpr float TABLE_RADIUS = 0.62f, TABLE_THICKNESS = 0.05f, STAND_HEIGHT = 0.08f;
constexpr float TOP = STAND_HEIGHT + TABLE_THICKNESS;
constexpr float TURN = 0.8f;  // degrees a frame, 48 a second
constexpr int MARKER_NUM = 4;
constexpr float MARKER_RADIUS = 0.42f, MARKER_LENGTH = 0.55f, MARKER_MASS = 0.12f;
constexpr uint32_t TABLE_GREEN = 0x2F8F5B;

stages::Model Table() {
    Model table{.sides = 24};
    table.Cone(0.16f, 0.1f, STAND_HEIGHT, CHARCOAL, {0, -STAND_HEIGHT, 0});
    table.Post(TABLE_RADIUS, TABLE_THICKNESS, WHITE);
    table.Spot({TABLE_RADIUS - 0.03f, TABLE_RADIUS - 0.03f}, TABLE_GREEN, {0, TABLE_THICKNESS + 0.002f, 0});
    table.Patch({0.02f, 2 * TABLE_RADIUS - 0.06f}, WHITE, {0, TABLE_THICKNESS + 0.004f, 0});
    return table;
}

}  // namespace

void BuildTurningTable(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_FALL,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 6,
                                              .clearNeed = 3,
                                              .racketNo = 4,
                                              .racketColor = 1,
                                              .stopTimeLimit = 2,
                                              .conditions = "６球で回る台の上のペンを\n３本たおそう！"});
    // Its node is the top of the stand, which it turns about.
    const Node table = stage->node.AddChild("TurningTable", TABLE_AT + Vec3(0, STAND_HEIGHT, 0));
    table.SetTag(GameDataParams::TAG_OBJECT);
    table.Add<CylinderCollider>(TABLE_RADIUS, TABLE_THICKNESS)->center = {0, TABLE_THICKNESS / 2, 0};
    AddMesh(table, Share(Table()), StationeryMaterial());
    const auto turn = table.Add<Stage_RollingPinponDrop>();
    turn->y = TURN;

    for (int i = 0; i < MARKER_NUM; ++i) {
        const Vec2 at = shape::OnCircle(i / static_cast<float>(MARKER_NUM) + 0.125f) * MARKER_RADIUS;
        const auto marker = area1::AddThing(stage, {.name = "Marker",
                                                    .model = Marker(MARKER_LENGTH, Rainbow(i)),
                                                    .at = {TABLE_AT.x + at.x, SURFACE_HEIGHT + TOP, TABLE_AT.z + at.y},
                                                    .mass = MARKER_MASS,
                                                    .shape = area1::Shape::ROUND,
                                                    .sound = ObjContactSound::ObjType::PLASTIC});
        // Riding on the table, until it topples.
        marker->node.SetParent(table);
        turn->sticklist.push_back(marker);
    }
}

}  // namespace brisken::area2
