// Nine number panels hang on strings from a frame over the far court in three rows, each row lower and farther than
// the one before, so that a serve meets the nearest panel in its way. Whatever touches a panel lets it fall, another
// panel too. Bring six of them down.
#include <array>

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/DontGoThroughThings.h"
#include "challenge/Stage_StruckOut.h"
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

constexpr Vec3 PANEL_SIZE{0.42f, 0.32f, 0.06f};
constexpr float PANEL_MASS = 0.6f;
constexpr float FRAME_HEIGHT = 1.35f, FRAME_HALF_WIDTH = 1.95f, POST_RADIUS = 0.04f;

struct Row {
    float lift;  // of the panels' lower edges above the desk
    float z;
    std::array<float, 4> x;
    int count;
};
// A serve passes each row's depth at about the middle of its panels.
constexpr Row ROWS[] = {
    {0.82f, 1.05f, {-0.5f, 0.5f}, 2},
    {0.54f, 1.58f, {-1.0f, 0, 1.0f}, 3},
    {0.27f, 1.95f, {-1.5f, -0.5f, 0.5f, 1.5f}, 4},
};

// The digits' seven strokes: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<uint8_t, 10> DIGIT_STROKES{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

stages::Model NumberPanel(int number, uint32_t paint) {
    constexpr float WIDTH = 0.12f, HEIGHT = 0.2f, STROKE = 0.032f;
    constexpr float FRONT = -PANEL_SIZE.z / 2 - 0.003f, MIDDLE = PANEL_SIZE.y / 2;
    Model panel;
    panel.SoftBox(PANEL_SIZE, 0.015f, paint);
    panel.Panel({PANEL_SIZE.x - 0.05f, PANEL_SIZE.y - 0.05f}, WHITE, {0, 0.025f, FRONT + 0.001f});
    panel.Panel({PANEL_SIZE.x - 0.08f, PANEL_SIZE.y - 0.08f}, paint, {0, 0.04f, FRONT + 0.0005f});
    const uint8_t strokes = DIGIT_STROKES[number];
    const float bottom = MIDDLE - HEIGHT / 2, top = MIDDLE + HEIGHT / 2;
    const Vec2 across{WIDTH, STROKE}, upright{STROKE, HEIGHT / 2};
    const auto stroke = [&](int bit, Vec2 size, float x, float y) {
        if (strokes & (1 << bit)) panel.Panel(size, WHITE, {x, y, FRONT});
    };
    stroke(0, across, 0, top - STROKE);
    stroke(1, upright, WIDTH / 2 - STROKE / 2, MIDDLE);
    stroke(2, upright, WIDTH / 2 - STROKE / 2, bottom);
    stroke(3, across, 0, bottom);
    stroke(4, upright, -WIDTH / 2 + STROKE / 2, bottom);
    stroke(5, upright, -WIDTH / 2 + STROKE / 2, MIDDLE);
    stroke(6, across, 0, MIDDLE - STROKE / 2);
    return panel;
}

// Two side rails on posts and a bar over each row, the panels' strings hanging from the bars.
stages::Model Frame() {
    Model frame{.sides = 8};
    const float front = ROWS[0].z - 0.25f, back = ROWS[2].z + 0.25f;
    for (float side : BOTH_SIDES) {
        for (float z : {front, back}) frame.Post(POST_RADIUS, FRAME_HEIGHT, WOOD, {side * FRAME_HALF_WIDTH, 0, z});
        frame.Rod({{side * FRAME_HALF_WIDTH, FRAME_HEIGHT, front}, {side * FRAME_HALF_WIDTH, FRAME_HEIGHT, back}},
                  POST_RADIUS, WOOD);
    }
    for (const Row& row : ROWS) {
        frame.Rod({{-FRAME_HALF_WIDTH, FRAME_HEIGHT, row.z}, {FRAME_HALF_WIDTH, FRAME_HEIGHT, row.z}}, 0.025f, RED);
        for (int i = 0; i < row.count; ++i) {
            for (float side : BOTH_SIDES) {
                const float x = row.x[i] + side * 0.14f;
                frame.Rod({{x, FRAME_HEIGHT, row.z}, {x, row.lift + PANEL_SIZE.y, row.z}}, 0.004f, PAPER);
            }
        }
    }
    return frame;
}

}  // namespace

void BuildNumberPanels(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_FALL,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 6,
                                              .clearNeed = 6,
                                              .racketNo = 2,
                                              .racketColor = 1,
                                              .stopTimeLimit = 2,
                                              .conditions = "６球でつるされた数字パネルを\n６枚落とそう！"});
    const Node frame = stage->node.AddChild("Frame", {0, SURFACE_HEIGHT, 0});
    frame.SetTag(GameDataParams::TAG_OBJECT);
    AddMesh(frame, Share(Frame()), StationeryMaterial());
    for (float side : BOTH_SIDES) {
        for (const float z : {ROWS[0].z - 0.25f, ROWS[2].z + 0.25f}) {
            frame.Add<BoxCollider>(Vec3(2 * POST_RADIUS, FRAME_HEIGHT, 2 * POST_RADIUS),
                                   Vec3(side * FRAME_HALF_WIDTH, FRAME_HEIGHT / 2, z));
        }
    }
    int number = 1;
    for (const Row& row : ROWS) {
        for (int i = 0; i < row.count; ++i, ++number) {
            const auto panel = area1::AddThing(stage, {.name = "NumberPanel",
                                                       .model = NumberPanel(number, Rainbow(number - 1)),
                                                       .at = {row.x[i], SURFACE_HEIGHT + row.lift, row.z},
                                                       .mass = PANEL_MASS,
                                                       .sound = ObjContactSound::ObjType::PLASTIC});
            panel->node.Get<RigidBody>()->useGravity = false;
            panel->node.Add<Stage_StruckOut>();
            // Thin and quick once struck: it would pass into the desk between two steps.
            panel->node.Add<DontGoThroughThings>();
        }
    }
}

}  // namespace brisken::area2
