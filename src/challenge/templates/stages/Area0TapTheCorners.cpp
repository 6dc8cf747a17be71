/*
 * Builds a timed stage from a table of pads: the rules go on the root first, then each row of the
 * table becomes one landing pad with its own colour and note.
 */
#include "challenge/templates/stages/Area0Kit.h"

namespace brisken::challenge_templates::area0 {
namespace {

// Neighbours are 1.15 apart and a pad is 0.6 wide, which leaves a gap of 0.55 between them.
constexpr struct {
    float x;
    uint32_t paint;
    Se note;
} PADS[] = {
    {-1.15f, stages::PINK, Se::SE_PIANO_DO},
    {0, stages::YELLOW, Se::SE_PIANO_MI},
    {1.15f, stages::BLUE, Se::SE_PIANO_SO},
};
constexpr Vec2 PAD_SIZE{0.6f, 0.8f};

}  // namespace

// Three sticky notes lie across the court; each plays its note and lights up once the shuttle lands on it.
void BuildTapTheCorners(Node root) {
    // The needed count of 3 is written by hand and equals the rows in PADS, so change the two
    // together.
    const auto stage = AddStage(root, {.playType = ChallengeData::PlayType::LIMIT_TIME,
                                       .clearType = ChallengeData::ClearType::CONTACT_CHECK,
                                       .stockNum = ChallengeData::ENDLESS_STOCK_NUM,
                                       .limitTime = 30,
                                       .clearNeedNum = 3,
                                       .racketNo = 1,
                                       .name = "TapTheCorners",
                                       .conditions = "3まいのふせんに\nシャトルを落とそう！\n制限時間は30秒"});
    for (int i = 0; i < std::ssize(PADS); ++i) {
        AddPad(stage, "Note" + std::to_string(i), OnDesk(PADS[i].x, SERVE_LANDING_Z), PAD_SIZE, PADS[i].paint,
               stages::GREEN, PADS[i].note);
    }
}

}  // namespace brisken::challenge_templates::area0
