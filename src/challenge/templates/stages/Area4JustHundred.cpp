// Five erasers stand across the far court, each worth as many tens as it has dots. The toppled ones must add up to
// exactly 100: one too many, and the stage can no longer be cleared before the time runs out.
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area4 {
namespace {

using namespace stages;

constexpr float ERASER_Z = 2.0f;  // where a serve's descent meets a prop of this height
constexpr Vec3 ERASER_SIZE{0.36f, 0.62f, 0.15f};
constexpr int POINTS_A_DOT = 10;
constexpr struct {
    float x;
    int dots;
    uint32_t sleeve;
} ERASERS[] = {
    {-1.3f, 5, RED}, {-0.65f, 2, YELLOW}, {0, 4, BLUE}, {0.65f, 3, GREEN}, {1.3f, 1, PURPLE},
};

// On its end, the sleeve low and the dots on the paper band toward the player.
Model ScoreEraser(int dots, uint32_t sleeve) {
    const auto [w, h, d] = ERASER_SIZE;
    Model eraser;
    eraser.SoftBox(ERASER_SIZE, 0.03f, WHITE).Box({w + 0.012f, 0.5f * h, d + 0.01f}, sleeve, {0, 0.08f, 0});
    eraser.Panel({0.8f * w, 0.2f * h}, PAPER, {0, 0.66f * h, -d / 2 - 0.003f});
    constexpr float DOT = 0.022f, PITCH = 0.056f;
    for (int i = 0; i < dots; ++i) {
        eraser.Dot({DOT, DOT}, INK, {(i - (dots - 1) / 2.f) * PITCH, 0.76f * h, -d / 2 - 0.005f});
    }
    return eraser;
}

}  // namespace

void BuildJustHundred(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::LIMIT_TIME,
                                              .clear = ChallengeData::ClearType::TARGET_FALL,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = ChallengeData::ENDLESS_STOCK_NUM,
                                              .limitTime = 40,
                                              .clearNeed = 100,
                                              .racketNo = 8,
                                              .stopTimeLimit = 2,
                                              .conditions = "消しゴムをたおして\nちょうど100点にしよう！\n"
                                                            "●１つで10点　時間は40秒"});
    stage->isJustSameClearNum = true;
    for (const auto& eraser : ERASERS) {
        const auto obj = area1::AddThing(stage, {.name = "ScoreEraser",
                                                 .model = ScoreEraser(eraser.dots, eraser.sleeve),
                                                 .at = OnDesk(eraser.x, ERASER_Z),
                                                 .mass = 0.2f});
        obj->ADD_VALUE = eraser.dots * POINTS_A_DOT;
    }
}

}  // namespace brisken::area4
