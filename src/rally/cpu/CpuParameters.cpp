/*
 * Turns a CPU opponent's level, its tactics and an online rival's record into the numbers that its
 * play is rolled against. StrengthRow and TacticsRow index constant tables by enum value, so the
 * rows must stay in the order of their enums. StrengthOfRecord yields a level that can in turn be
 * given to StrengthRow. No state is kept between calls.
 */
#include "rally/cpu/CpuParameters.h"

#include <array>

namespace brisken {
namespace {

// clang-format off
constexpr std::array<StrengthParameter, static_cast<int>(AiStrength::MAX)> STRENGTHS{{
    // speed delay            serve  serve  return smash blur       blur  smash  bad  fluff super  super drop
    //                        place  aim    aim                     wide         smash            return
    {1,     {0.5f,   0.5f},   0,     0.2f,  0,     {5,     2.5f},    90,    0,  100,  100,    5,    5,    0},  // NOOB
    {1.1f,  {0.45f,  0.45f},  0.1f,  0.3f,  0.1f,  {4.75f, 2.375f},  80,   10,   90,   90,    5,   10,    5},
    {1.15f, {0.35f,  0.35f},  0.15f, 0.35f, 0.2f,  {4.5f,  2.25f},   70,   15,   80,   50,   10,   10,   10},
    {1.2f,  {0.25f,  0.25f},  0.2f,  0.4f,  0.3f,  {4.25f, 2.125f},  60,   15,   70,   30,   15,   20,   15},  // COMMON
    {1.5f,  {0.15f,  0.15f},  0.3f,  0.45f, 0.4f,  {4,     2},       50,   20,   40,   20,   20,   20,   15},
    {1.75f, {0.125f, 0.125f}, 0.4f,  0.5f,  0.5f,  {3.75f, 1.875f},  40,   20,   40,   10,   20,   25,   20},
    {2,     {0.1f,   0.1f},   0.5f,  0.55f, 0.6f,  {3.5f,  2.8f},    30,   20,   35,    5,   20,   30,   25},  // EXPERT
    {2.25f, {0.075f, 0.075f}, 0.6f,  0.65f, 0.65f, {3.25f, 2.925f},  20,   25,   35,    0,   25,   35,   30},
    {2.5f,  {0.05f,  0.05f},  0.75f, 0.7f,  0.7f,  {3,     1.5f},    10,   30,   30,    0,   25,   40,   35},
    {3,     {0,      0},      1,     0.8f,  0.75f, {2.5f,  1.25f},    5,   30,   30,    0,   30,   50,   40},
}};

// The return chances need not add up to 100, because ChooseAimX tests them one after another and
// stops at the first that holds.
constexpr std::array<AiTacticsParameter, static_cast<int>(AiTacticsType::MAX)> TACTICS{{
    // serves:           returns:
    // quick wide inside edge space centre diagonal
    {10,  0,  0,   0,  0,   0,  0},  // BALANCE
    {10,  0,  0,  10, 10,   0, 50},  // OFFENSIVE
    { 0,  0, 20,   0,  5,  10, 10},  // DEFENSE
    {30, 30, 30,  10, 15,   5, 70},  // TECHNIC
    { 0,  0,  0,   0,  0, 100,  0},  // RALLY
}};

struct RecordRule {
    float winRatio;
    int wins;
    AiStrength strength;
};

// Strongest first, since the first row whose ratio and wins are both met decides. 75 wins and 25
// losses give 0.75, but miss the first two rows for want of wins and end at MASTER.
constexpr RecordRule RECORD_RULES[] = {
    {0.75f, 100, AiStrength::GIVE_UP_NOW},
    {0.7f,   80, AiStrength::GOD},
    {0.65f,  70, AiStrength::MASTER},
    {0.65f,  40, AiStrength::EXPERT},
    {0.6f,   20, AiStrength::VERY_STRONG},
    {0.5f,   15, AiStrength::STRONG},
    {0.4f,   10, AiStrength::COMMON},
};
// clang-format on

constexpr StrengthParameter RALLY_PARTNER{.moveSpeed = 10, .receiveSpeedSeed = {1, 0}};

}  // namespace

StrengthParameter StrengthRow(AiStrength strength, AiTacticsType tactics) {
    // RALLY ignores the strength altogether. For other tactics at() throws if the value lies
    // outside the table, as MAX does.
    return tactics == AiTacticsType::RALLY ? RALLY_PARTNER : STRENGTHS.at(static_cast<int>(strength));
}

AiTacticsParameter TacticsRow(AiTacticsType tactics) {
    return TACTICS.at(static_cast<int>(tactics));
}

AiStrength StrengthOfRecord(int wins, int losses) {
    // This also keeps a record of 0 wins and 0 losses away from the division below.
    if (wins <= 10) return AiStrength::COMMON;
    const float ratio = static_cast<float>(wins) / (static_cast<float>(wins) + static_cast<float>(losses));
    if (ratio <= 0.2f) return AiStrength::COMMON;
    if (ratio <= 0.25f) return AiStrength::WEAK;
    for (const RecordRule& rule : RECORD_RULES) {
        if (ratio >= rule.winRatio && wins >= rule.wins) return rule.strength;
    }
    return AiStrength::VERY_WEAK;
}

}  // namespace brisken
