#include "challenge/ObjRandomStartPos.h"
#include "challenge/templates/stages/Area0Kit.h"

namespace brisken::challenge_templates::area0 {
namespace {

constexpr float PIN_LENGTH = 0.8f;
constexpr float PIN_XS[] = {-0.7f, 0, 0.7f};
constexpr Vec3 PIN_SCATTER{0.4f, 0, 0.1f};  // each pin stands somewhere in this box around its place

}  // namespace

// Three pencils stand on their ends across the court, each a little off its place in every attempt; two must fall.
void BuildPencilPins(Node root) {
    const auto stage = AddStage(root, {.clearType = ChallengeData::ClearType::TARGET_FALL,
                                       .stockNum = 6,
                                       .clearNeedNum = 2,
                                       .racketNo = 2,
                                       .name = "PencilPins",
                                       .conditions = "3本のえんぴつのうち\n2本をたおそう！\nサーブは6回まで"});
    for (int i = 0; i < std::ssize(PIN_XS); ++i) {
        const stages::Model pencil = stages::Pencil(PIN_LENGTH, stages::Rainbow(i));
        const auto pin = AddProp(stage, "Pencil" + std::to_string(i), pencil, OnDesk(PIN_XS[i], SERVE_HIT_Z),
                                 {.mass = 0.1f, .sound = ObjContactSound::ObjType::PENCIL});
        pin->node.Add<ObjRandomStartPos>()->randomPosData = {{.randomRange = PIN_SCATTER}};
    }
}

}  // namespace brisken::challenge_templates::area0
