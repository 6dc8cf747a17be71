#include "challenge/templates/stages/Area0Kit.h"

namespace brisken::challenge_templates::area0 {
namespace {

constexpr Vec3 ERASER_SIZE{0.5f, 0.7f, 0.16f};
constexpr struct {
    float x;
    uint32_t sleeve;
} ERASERS[] = {{-1, stages::RED}, {0, stages::BLUE}, {1, stages::GREEN}};

}  // namespace

// Three big erasers stand across the court, and any one of them knocked over clears the stage.
void BuildKnockTheEraser(Node root) {
    const auto stage = AddStage(root, {.clearType = ChallengeData::ClearType::TARGET_FALL,
                                       .stockNum = 5,
                                       .name = "KnockTheEraser",
                                       .conditions = "立っている消しゴムを\nどれか1こたおそう！\nサーブは5回まで"});
    for (int i = 0; i < std::ssize(ERASERS); ++i) {
        AddProp(stage, "Eraser" + std::to_string(i), StandingEraser(ERASER_SIZE, ERASERS[i].sleeve),
                OnDesk(ERASERS[i].x, SERVE_HIT_Z));
    }
}

}  // namespace brisken::challenge_templates::area0
