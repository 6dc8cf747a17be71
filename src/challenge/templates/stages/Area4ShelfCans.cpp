// Two little shelves stick out from the sides of the desk, over the floor, two cans on each. A serve flicked out
// past the court's edge knocks a can down; two must fall. A glass stands at the foot of each shelf, on the desk,
// and knocking it over fails, until the stage is cleared.
#include <algorithm>

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/DontGoThroughThings.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "data/GameDataParams.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area4 {
namespace {

using namespace stages;

constexpr float SHELF_Z = 2.55f, SHELF_DEPTH = 0.55f, SHELF_REACH = 0.7f, SHELF_THICKNESS = 0.05f;
constexpr float CAN_X = 2.3f;  // its distance from the desk's middle, either side
constexpr float CAN_Z[] = {2.4f, 2.7f};
constexpr float CAN_RADIUS = 0.1f, CAN_HEIGHT = 0.32f;
constexpr float GLASS_X = 1.8f, GLASS_Z = 2.55f;

Model Can(uint32_t paint) {
    return Model{.sides = 14}
        .Post(CAN_RADIUS, CAN_HEIGHT, paint)
        .Post(CAN_RADIUS * 1.01f, 0.1f, WHITE, {0, 0.12f, 0})
        .Post(CAN_RADIUS * 0.8f, 0.006f, STEEL, {0, CAN_HEIGHT, 0});
}

Model Glass() {
    return Model{.sides = 14}
        .Lathe({{0.07f, 0}, {0.1f, 0.34f}}, GLASS)
        .Lathe({{0.065f, 0.01f}, {0.085f, 0.22f}}, Lighter(ORANGE, 0.2f));
}

// A shelf board held out over the floor by a bracket under it, both one polygon across z.
void AddShelf(Ref<ChallengeStage> stage, float side) {
    const float edge = geometry::DESK_HALF_SIZE.x / 2;
    const float top = geometry::SURFACE_HEIGHT;
    std::vector<Vec2> outline{{0, top - 0.45f},
                              {0, top},
                              {SHELF_REACH, top},
                              {SHELF_REACH, top - SHELF_THICKNESS},
                              {0.12f, top - SHELF_THICKNESS},
                              {0.04f, top - 0.45f}};
    if (side < 0) {
        for (Vec2& corner : outline) corner.x = -corner.x;
        std::ranges::reverse(outline);
    }
    area1::AddPolygonSolid(stage, "Shelf", {side * edge, 0, SHELF_Z}, outline, SHELF_DEPTH, PALE_WOOD);
}

}  // namespace

void BuildShelfCans(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK_AND_LIMIT_TIME,
                                              .clear = ChallengeData::ClearType::TARGET_DROP,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 8,
                                              .limitTime = 60,
                                              .clearNeed = 2,
                                              .racketNo = 14,
                                              .stopTimeLimit = 2.5f,
                                              .conditions = "机の横のたなから\nカンを２本落とそう！\n"
                                                            "コップをたおすと失敗\n８球・６０秒まで"});
    int paint = 0;
    for (float side : BOTH_SIDES) {
        AddShelf(stage, side);
        for (float z : CAN_Z) {
            const auto can = area1::AddThing(stage, {.name = "Can",
                                                     .model = Can(Rainbow(paint++)),
                                                     .at = OnDesk(side * CAN_X, z),
                                                     .mass = 0.12f,
                                                     .shape = area1::Shape::ROUND,
                                                     .sound = ObjContactSound::ObjType::LIGHT});
            can->node.Add<DontGoThroughThings>();
        }
        const auto glass = area1::AddThing(stage, {.name = "Glass",
                                                   .model = Glass(),
                                                   .at = OnDesk(side * GLASS_X, GLASS_Z),
                                                   .mass = 0.2f,
                                                   .isTarget = false,
                                                   .shape = area1::Shape::ROUND,
                                                   .sound = ObjContactSound::ObjType::GLASS});
        glass->IS_FALL_NG = glass->IS_NG_INVALID_AFTER_CLEAR = true;
    }
}

}  // namespace brisken::area4
