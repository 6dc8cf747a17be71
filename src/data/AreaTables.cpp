/*
 * Holds what the single-player run looks up for each area: the CPU's racket, that racket's colour
 * and the CPU's strength. The three tables are read with the same index, the area number modulo
 * AREA_NUM, so area 57 uses entry 1 again and area 56 uses entry 0. A change to one area usually
 * means checking the same position in all three.
 */
#include "data/GameDataParams.h"

namespace brisken::GameDataParams {

using enum AiStrength;

// After entry 0, each line is a block of five areas that ends with its boss.
// clang-format off
const std::array<int, AREA_NUM> arraySingleModeCpuUseRacket = {
    0,
    0,  1,  2,  3,  58,  // 1-5
    4,  5,  6,  7,  54,  // 6-10
    8,  9,  10, 11, 60,  // 11-15
    12, 13, 14, 15, 18,  // 16-20
    16, 17, 21, 22, 19,  // 21-25
    23, 24, 25, 26, 20,  // 26-30
    27, 28, 29, 30, 55,  // 31-35
    31, 32, 33, 34, 61,  // 36-40
    35, 36, 37, 38, 56,  // 41-45
    39, 40, 0,  1,  59,  // 46-50
    2,  3,  4,  5,  57,  // 51-55
};

// Stays 0 until the ordinary rackets have run through to number 40 in area 47. From area 48 they
// start over at racket 0, now in colour 1, while the bosses keep colour 0.
const std::array<int, AREA_NUM> arraySingleModeCpuUseRacketColor = {
    0,
    0, 0, 0, 0, 0,  // 1-5
    0, 0, 0, 0, 0,  // 6-10
    0, 0, 0, 0, 0,  // 11-15
    0, 0, 0, 0, 0,  // 16-20
    0, 0, 0, 0, 0,  // 21-25
    0, 0, 0, 0, 0,  // 26-30
    0, 0, 0, 0, 0,  // 31-35
    0, 0, 0, 0, 0,  // 36-40
    0, 0, 0, 0, 0,  // 41-45
    0, 0, 1, 1, 0,  // 46-50
    1, 1, 1, 1, 0,  // 51-55
};

// Each boss is stronger than the four areas before it.
const std::array<AiStrength, AREA_NUM> arraySingleAreaAiStrength = {
    NOOB,
    NOOB,        NOOB,        NOOB,        NOOB,        COMMON,       // 1-5
    NOOB,        NOOB,        VERY_WEAK,   VERY_WEAK,   COMMON,       // 6-10
    VERY_WEAK,   VERY_WEAK,   VERY_WEAK,   VERY_WEAK,   STRONG,       // 11-15
    VERY_WEAK,   VERY_WEAK,   WEAK,        WEAK,        STRONG,       // 16-20
    WEAK,        WEAK,        WEAK,        WEAK,        VERY_STRONG,  // 21-25
    WEAK,        WEAK,        COMMON,      COMMON,      VERY_STRONG,  // 26-30
    COMMON,      COMMON,      COMMON,      COMMON,      EXPERT,       // 31-35
    COMMON,      COMMON,      STRONG,      STRONG,      EXPERT,       // 36-40
    STRONG,      STRONG,      STRONG,      STRONG,      MASTER,       // 41-45
    STRONG,      STRONG,      VERY_STRONG, VERY_STRONG, GOD,          // 46-50
    VERY_STRONG, VERY_STRONG, EXPERT,      EXPERT,      GIVE_UP_NOW,  // 51-55
};
// clang-format on

}  // namespace brisken::GameDataParams
