/*
 * Holds the fixed data of every racket and puts it together on request. Two full tables, one for
 * play and one for sound, looks and name, are read by position, while a sparse third one is
 * searched by racket number and falls back to defaults. GetRacketData merges the three into one
 * RacketData, and GetPlayerRacketData first asks the saved game which racket a player chose. The
 * unlock counts and the hints made from them are built once, at program start.
 */
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"

namespace brisken::GameDataParams {
namespace {

using enum SuperShotType;
using enum BallTrailColorType;
using enum RacketRotType;
using enum Rarity;
using Se = ReceiveSeType;

// The values that affect play. GetRacketData picks the row by its position and does not look at
// `no`, so the rows must run from 0 upwards without a gap: a row put in the middle would shift
// every racket after it, and with it the meaning of saved racket numbers.
struct PlayRow {
    int no;
    // Three steps of each value, handed on in this order. In the present rows power lies between
    // 0.4 and 2, control between 0.2 and 2 and charge between 0.3 and 1, which gives a scale for a
    // new racket.
    std::array<float, 3> power, control, charge;
    SuperShotType superShot;
    Rarity rarity;
};

// What a racket sounds and looks like in play, and its name. These rows are also read by position,
// so row 12 here and row 12 of PLAY must describe the same racket.
struct FlavorRow {
    int no;
    // The rows spell this as Se::NORMAL because a bare NORMAL is already the rarity: the names of
    // Rarity are brought in whole, and those of ReceiveSeType would clash with them.
    ReceiveSeType sound;
    // Always three entries, even where a colour repeats. THREE is a colour value like the others
    // here and is used by racket 46 alone.
    std::array<BallTrailColorType, 3> trails;
    // A plain number, handed on unchecked. The present rows use values from 0 to 17, and several
    // rackets may share one.
    int hitEffect;
    // A view is enough, as the names are literals that live as long as the program.
    std::string_view name;
};

// How a racket is placed on show. Unlike the other two rows, this one is found by `no`, so its
// table may leave out rackets and its order does not matter. The member defaults are what a racket
// without a row gets; changing one therefore changes all those rackets at once, but none of the
// listed ones, whose rows spell out every value.
struct DisplayRow {
    int no;
    // A negative factor mirrors the racket along that axis. With both x and y at -1, as for racket
    // 6, the result is the same as half a turn in the picture plane.
    Vec3 scale{1, 1, 1};
    // Racket 33 is the only one that sets this, to 0.5.
    float offsetY = 0;
    Vec3 buttonOffset{0, 0, 0};
    // Becomes showSizeCorr. The present rows only shrink, down to 0.8.
    float size = 1;
    // Its number is used as an index into RacketRotTemplate, so the enum and that template must
    // keep the same order.
    RacketRotType rotation = STANDARD;
};

// clang-format off
constexpr PlayRow PLAY[] = {
    {0,  {1, 1.1f, 1.1f},    {1, 1, 1},          {0.5f, 0.5f, 0.5f},    SMASH, NORMAL},
    {1,  {1.1f, 1.2f, 1.2f}, {0.9f, 0.9f, 0.9f}, {0.5f, 0.5f, 0.5f},    SLICE, NORMAL},
    {2,  {0.9f, 0.9f, 0.9f}, {1.1f, 1.2f, 1.2f}, {0.5f, 0.5f, 0.5f},    ROB,   NORMAL},
    {3,  {0.9f, 0.9f, 0.9f}, {1, 1, 1},          {0.55f, 0.6f, 0.6f},   DROP,  NORMAL},
    {4,  {1, 1, 1},          {0.9f, 0.9f, 0.9f}, {0.55f, 0.6f, 0.6f},   SMASH, NORMAL},
    {5,  {1, 1, 1},          {1.1f, 1.2f, 1.2f}, {0.45f, 0.45f, 0.45f}, SLICE, NORMAL},
    {6,  {0.6f, 0.6f, 0.6f}, {1.3f, 1.4f, 1.4f}, {0.4f, 0.4f, 0.4f},    ROB,   NORMAL},
    {7,  {1.4f, 1.5f, 1.5f}, {0.9f, 0.9f, 0.9f}, {0.35f, 0.35f, 0.35f}, SMASH, RARE},
    {8,  {0.8f, 0.8f, 0.8f}, {0.4f, 0.4f, 0.4f}, {0.65f, 0.7f, 0.7f},   SLICE, NORMAL},
    {9,  {0.6f, 0.6f, 0.6f}, {1.1f, 1.1f, 1.1f}, {0.55f, 0.6f, 0.6f},   SMASH, NORMAL},
    {10, {1.2f, 1.3f, 1.3f}, {0.4f, 0.4f, 0.4f}, {0.55f, 0.55f, 0.55f}, SLICE, NORMAL},
    {11, {0.5f, 0.5f, 0.5f}, {0.3f, 0.3f, 0.3f}, {0.65f, 0.7f, 0.7f},   DROP,  NORMAL},
    {12, {0.9f, 0.9f, 0.9f}, {1, 1, 1},          {0.8f, 0.85f, 0.85f},  SLICE, RARE},
    {13, {1.2f, 1.2f, 1.2f}, {1.3f, 1.3f, 1.3f}, {0.7f, 0.75f, 0.75f},  DROP,  SUPER_RARE},
    {14, {0.7f, 0.7f, 0.7f}, {0.7f, 0.7f, 0.7f}, {0.95f, 1, 1},         ROB,   NORMAL},
    {15, {1.4f, 1.4f, 1.4f}, {0.7f, 0.7f, 0.7f}, {0.75f, 0.8f, 0.8f},   SMASH, SUPER_RARE},
    {16, {1.3f, 1.4f, 1.4f}, {0.9f, 0.9f, 0.9f}, {0.45f, 0.45f, 0.45f}, DROP,  RARE},
    {17, {0.9f, 0.9f, 0.9f}, {1.2f, 1.3f, 1.3f}, {0.55f, 0.55f, 0.55f}, SMASH, RARE},
    {18, {1.2f, 1.3f, 1.3f}, {1, 1, 1},          {0.6f, 0.6f, 0.6f},    SLICE, RARE},
    {19, {1.2f, 1.2f, 1.2f}, {1.2f, 1.3f, 1.3f}, {0.5f, 0.5f, 0.5f},    SMASH, RARE},
    {20, {1, 1, 1},          {1.2f, 1.2f, 1.2f}, {0.6f, 0.65f, 0.65f},  ROB,   RARE},
    {21, {1.1f, 1.1f, 1.1f}, {1.1f, 1.1f, 1.1f}, {0.55f, 0.6f, 0.6f},   DROP,  RARE},
    {22, {1.3f, 1.3f, 1.3f}, {1.4f, 1.5f, 1.5f}, {0.6f, 0.6f, 0.6f},    SMASH, SUPER_RARE},
    {23, {1.2f, 1.3f, 1.3f}, {0.8f, 0.8f, 0.8f}, {0.3f, 0.3f, 0.3f},    ROB,   NORMAL},
    {24, {0.8f, 0.8f, 0.8f}, {1.2f, 1.3f, 1.3f}, {0.3f, 0.3f, 0.3f},    SMASH, NORMAL},
    {25, {0.7f, 0.7f, 0.7f}, {1.1f, 1.2f, 1.2f}, {0.55f, 0.55f, 0.55f}, SLICE, NORMAL},
    {26, {0.8f, 0.8f, 0.8f}, {0.8f, 0.8f, 0.8f}, {0.6f, 0.65f, 0.65f},  SMASH, NORMAL},
    {27, {0.6f, 0.6f, 0.6f}, {1.3f, 1.4f, 1.4f}, {0.65f, 0.65f, 0.65f}, ROB,   RARE},
    {28, {0.6f, 0.6f, 0.6f}, {1.2f, 1.3f, 1.3f}, {0.5f, 0.5f, 0.5f},    DROP,  NORMAL},
    {29, {1.2f, 1.2f, 1.2f}, {0.7f, 0.7f, 0.7f}, {0.65f, 0.7f, 0.7f},   SLICE, RARE},
    {30, {1.3f, 1.4f, 1.4f}, {1.1f, 1.1f, 1.1f}, {0.4f, 0.4f, 0.4f},    SLICE, RARE},
    {31, {1.1f, 1.1f, 1.1f}, {1.3f, 1.4f, 1.4f}, {0.4f, 0.4f, 0.4f},    DROP,  RARE},
    {32, {1, 1, 1},          {0.6f, 0.6f, 0.6f}, {0.6f, 0.65f, 0.65f},  ROB,   NORMAL},
    {33, {0.7f, 0.7f, 0.7f}, {1.2f, 1.3f, 1.3f}, {0.35f, 0.35f, 0.35f}, DROP,  NORMAL},
    {34, {1.5f, 1.6f, 1.6f}, {1.4f, 1.4f, 1.4f}, {0.35f, 0.35f, 0.35f}, SLICE, SUPER_RARE},
    {35, {1.6f, 1.7f, 1.7f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f},    ROB,   RARE},
    {36, {1.9f, 2, 2},       {0.6f, 0.6f, 0.6f}, {0.5f, 0.5f, 0.5f},    SLICE, SUPER_RARE},
    {37, {0.6f, 0.6f, 0.6f}, {1.9f, 2, 2},       {0.5f, 0.5f, 0.5f},    ROB,   SUPER_RARE},
    {38, {0.7f, 0.7f, 0.7f}, {1.5f, 1.6f, 1.6f}, {0.7f, 0.7f, 0.7f},    DROP,  SUPER_RARE},
    {39, {1.1f, 1.1f, 1.1f}, {1.1f, 1.2f, 1.2f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
    {40, {0.5f, 0.5f, 0.5f}, {1.6f, 1.7f, 1.7f}, {0.5f, 0.5f, 0.5f},    DROP,  RARE},
    {41, {1.1f, 1.1f, 1.1f}, {1.1f, 1.1f, 1.1f}, {0.55f, 0.55f, 0.55f}, DROP,  NORMAL},
    {42, {1.2f, 1.2f, 1.2f}, {1.2f, 1.2f, 1.2f}, {0.6f, 0.6f, 0.6f},    SLICE, NORMAL},
    {43, {1.3f, 1.3f, 1.3f}, {1.3f, 1.3f, 1.3f}, {0.65f, 0.65f, 0.65f}, ROB,   RARE},
    {44, {1.4f, 1.4f, 1.4f}, {1.4f, 1.4f, 1.4f}, {0.7f, 0.7f, 0.7f},    SMASH, RARE},
    {45, {1.5f, 1.5f, 1.5f}, {1.5f, 1.5f, 1.5f}, {0.75f, 0.75f, 0.75f}, ROB,   SUPER_RARE},
    {46, {1.6f, 1.6f, 1.6f}, {1.6f, 1.6f, 1.6f}, {0.8f, 0.8f, 0.8f},    SLICE, SUPER_RARE},
    {47, {1.7f, 1.7f, 1.7f}, {1.7f, 1.7f, 1.7f}, {0.85f, 0.85f, 0.85f}, DROP,  SUPER_RARE},
    {48, {1.8f, 1.8f, 1.8f}, {1.8f, 1.8f, 1.8f}, {0.9f, 0.9f, 0.9f},    ROB,   SUPER_RARE},
    {49, {2, 2, 2},          {2, 2, 2},          {1, 1, 1},             SMASH, SUPER_RARE},
    {50, {1.2f, 1.2f, 1.2f}, {2, 2, 2},          {0.6f, 0.6f, 0.6f},    DROP,  RARE},
    {51, {2, 2, 2},          {1.2f, 1.2f, 1.2f}, {1, 1, 1},             ROB,   SUPER_RARE},
    {52, {0.9f, 0.9f, 0.9f}, {0.2f, 0.3f, 0.3f}, {0.7f, 0.7f, 0.7f},    ROB,   RARE},
    {53, {0.6f, 0.6f, 0.6f}, {1, 1, 1.1f},       {0.6f, 0.6f, 0.6f},    SMASH, RARE},
    {54, {1.2f, 1.2f, 1.2f}, {0.4f, 0.4f, 0.4f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
    {55, {1.1f, 1.1f, 1.1f}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
    {56, {0.4f, 0.4f, 0.4f}, {1.3f, 1.3f, 1.3f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
    {57, {1.8f, 1.8f, 1.8f}, {0.7f, 0.7f, 0.7f}, {0.3f, 0.3f, 0.3f},    SMASH, SUPER_RARE},
    {58, {0.5f, 0.5f, 0.5f}, {1.2f, 1.2f, 1.2f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
    {59, {0.6f, 0.6f, 0.6f}, {1.8f, 1.8f, 1.8f}, {0.3f, 0.3f, 0.3f},    SMASH, SUPER_RARE},
    {60, {1.3f, 1.3f, 1.3f}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
    {61, {1, 1, 1},          {1.5f, 1.5f, 1.5f}, {0.3f, 0.3f, 0.3f},    SMASH, RARE},
};

// One row for each row of PLAY, in the same order. A new racket goes at the end of both tables,
// and it needs a row in DISPLAY only if the defaults do not suit it.
constexpr FlavorRow FLAVOR[] = {
    {0,  Se::NORMAL, {ORANGE, GREEN, YELLOW},     0,  "テニスラケットA"},
    {1,  Se::NORMAL, {GREEN, PURPLE, YELLOW},     0,  "テニスラケットB"},
    {2,  Se::NORMAL, {RED, LIGHT_BLUE, YELLOW},   0,  "テニスラケットC"},
    {3,  Se::NORMAL, {PINK, YELLOW, YELLOW},      0,  "テニスラケットD"},
    {4,  Se::NORMAL, {BLUE, RED, YELLOW},         0,  "テニスラケットE"},
    {5,  Se::NORMAL, {LIGHT_BLUE, RED, YELLOW},   0,  "テニスラケットF"},
    {6,  Se::LIGHT,  {WHITE, WHITE, YELLOW},      0,  "TVリモコン"},
    {7,  Se::NORMAL, {RED, BLUE, YELLOW},         0,  "ボクシンググローブ"},
    {8,  Se::NORMAL, {YELLOW, WHITE, YELLOW},     0,  "ハンガー"},
    {9,  Se::LIGHT,  {WHITE, WHITE, YELLOW},      0,  "PCキーボード"},
    {10, Se::NORMAL, {RED, GREEN, YELLOW},        8,  "マラカス"},
    {11, Se::LIGHT,  {WHITE, WHITE, YELLOW},      0,  "スプーン"},
    {12, Se::NORMAL, {RED, WHITE, YELLOW},        15, "でんでん太鼓"},
    {13, Se::NORMAL, {GREEN, YELLOW, YELLOW},     0,  "ひなたラケット"},
    {14, Se::NORMAL, {WHITE, WHITE, YELLOW},      0,  "札束"},
    {15, Se::WOOD,   {BROWN, BROWN, YELLOW},      8,  "ウクレレ"},
    {16, Se::NORMAL, {WHITE, RED, YELLOW},        0,  "ワインボトル"},
    {17, Se::NORMAL, {BLUE, WHITE, YELLOW},       0,  "学生カバン"},
    {18, Se::NORMAL, {PINK, YELLOW, YELLOW},      4,  "ハートラケット"},
    {19, Se::NORMAL, {YELLOW, LIGHT_BLUE, PINK},  3,  "星ラケット"},
    {20, Se::NORMAL, {RED, BLUE, BLUE},           9,  "花ラケット"},
    {21, Se::NORMAL, {WHITE, ORANGE, BLUE},       15, "手ラケット"},
    {22, Se::NORMAL, {ORANGE, WHITE, BROWN},      2,  "ネコの手ラケット"},
    {23, Se::NORMAL, {GREEN, PINK, GREEN},        13, "上履き"},
    {24, Se::NORMAL, {YELLOW, RED, BLUE},         13, "スリッパ"},
    {25, Se::NORMAL, {WHITE, WHITE, YELLOW},      14, "ノート"},
    {26, Se::NORMAL, {BLUE, RED, YELLOW},         10, "筆箱"},
    {27, Se::LIGHT,  {WHITE, RED, YELLOW},        10, "バインダー"},
    {28, Se::NORMAL, {YELLOW, LIGHT_BLUE, GREEN}, 16, "黒板消し"},
    {29, Se::WOOD,   {ORANGE, WHITE, LIGHT_BLUE}, 12, "黒板用三角定規"},
    {30, Se::NORMAL, {BROWN, BROWN, BROWN},       14, "ほうき"},
    {31, Se::LIGHT,  {ORANGE, PINK, PINK},        14, "ちりとり"},
    {32, Se::NORMAL, {PINK, LIGHT_BLUE, PINK},    1,  "傘"},
    {33, Se::LIGHT,  {GREEN, LIGHT_BLUE, ORANGE}, 15, "ハエたたき"},
    {34, Se::METAL,  {BLUE, RED, GREEN},          5,  "フライパン"},
    {35, Se::METAL,  {WHITE, RED, WHITE},         10, "バット"},
    {36, Se::METAL,  {WHITE, LIGHT_BLUE, RED},    6,  "剣"},
    {37, Se::WOOD,   {RED, BLUE, BLUE},           7,  "盾"},
    {38, Se::NORMAL, {GREEN, RED, YELLOW},        0,  "デカ消しゴム"},
    {39, Se::LIGHT,  {BLUE, GREEN, LIGHT_BLUE},   13, "ペットボトル"},
    {40, Se::NORMAL, {YELLOW, BLUE, BLUE},        17, "グローブ"},
    {41, Se::NORMAL, {GREEN, GREEN, GREEN},       0,  "グリーンラケット"},
    {42, Se::NORMAL, {BLUE, BLUE, BLUE},          0,  "ブルーラケット"},
    {43, Se::NORMAL, {RED, RED, RED},             0,  "レッドラケット"},
    {44, Se::NORMAL, {YELLOW, YELLOW, YELLOW},    0,  "イエローラケット"},
    {45, Se::NORMAL, {PURPLE, PURPLE, PURPLE},    0,  "パープルラケット"},
    {46, Se::NORMAL, {THREE, THREE, THREE},       0,  "レインボーラケット"},
    {47, Se::NORMAL, {BROWN, BROWN, BROWN},       0,  "ブロンズラケット"},
    {48, Se::NORMAL, {WHITE, WHITE, WHITE},       0,  "シルバーラケット"},
    {49, Se::NORMAL, {YELLOW, YELLOW, YELLOW},    0,  "ゴールドラケット"},
    {50, Se::NORMAL, {WHITE, WHITE, WHITE},       0,  "ホワイトラケット"},
    {51, Se::NORMAL, {PURPLE, YELLOW, YELLOW},    0,  "ブラックラケット"},
    {52, Se::LIGHT,  {WHITE, WHITE, BROWN},       8,  "リコーダーラケット"},
    {53, Se::LIGHT,  {WHITE, WHITE, YELLOW},      8,  "タンバリンラケット"},
    {54, Se::WOOD,   {RED, GREEN, YELLOW},        15, "メスシリンダー"},
    {55, Se::WOOD,   {BLUE, RED, YELLOW},         15, "折りたたみ傘"},
    {56, Se::WOOD,   {WHITE, YELLOW, YELLOW},     15, "虫眼鏡"},
    {57, Se::WOOD,   {PINK, BLUE, YELLOW},        15, "魔法少女の杖"},
    {58, Se::WOOD,   {GREEN, RED, YELLOW},        15, "おどうぐ箱"},
    {59, Se::WOOD,   {RED, RED, YELLOW},          15, "肖像画"},
    {60, Se::WOOD,   {YELLOW, WHITE, YELLOW},     15, "黒板用分度器"},
    {61, Se::WOOD,   {BLUE, RED, YELLOW},         15, "水筒"},
};

// Only the rackets that differ from the defaults.
constexpr DisplayRow DISPLAY[] = {
    {4,  {-1, 1, 1},  0,    {0, 0, 0},     1,     STANDARD},
    {6,  {-1, -1, 1}, 0,    {0, 0, 0},     1,     STANDARD},
    {8,  {1, 1, 1},   0,    {-10, -5, 0},  1,     STANDARD},
    {9,  {-1, -1, 1}, 0,    {0, 0, 0},     0.9f,  STANDARD},
    {11, {-1, -1, 1}, 0,    {0, 0, 0},     1,     STANDARD},
    {13, {-1, -1, 1}, 0,    {0, 0, 0},     0.85f, STANDARD},
    {14, {1, 1, 1},   0,    {0, 0, 0},     0.9f,  STANDARD},
    {15, {-1, -1, 1}, 0,    {0, 0, 0},     1,     UPSIDE_DOWN},
    {16, {1, 1, 1},   0,    {0, 0, 0},     1,     UPSIDE_DOWN_BACK_SIDE},
    {17, {1, 1, 1},   0,    {-10, 10, 35}, 0.8f,  UPSIDE_DOWN},
    {23, {1, 1, 1},   0,    {0, 0, 0},     1,     BACK_SIDE},
    {24, {1, 1, 1},   0,    {0, 0, 0},     1,     BACK_SIDE},
    {25, {1, 1, 1},   0,    {0, 0, 0},     0.8f,  STANDARD},
    {26, {1, 1, 1},   0,    {0, 0, 0},     0.95f, STANDARD},
    {27, {1, 1, 1},   0,    {0, 0, 0},     0.85f, BACK_SIDE},
    {28, {1, 1, 1},   0,    {0, 0, 0},     0.9f,  BACK_SIDE},
    {29, {1, 1, 1},   0,    {-10, -5, 0},  1,     BACK_SIDE},
    {30, {1, 1, 1},   0,    {7.5f, 0, 0},  0.9f,  STANDARD},
    {31, {1, 1, 1},   0,    {10, -5, 0},   1,     BACK_SIDE},
    {33, {1, 1, 1},   0.5f, {0, 0, 0},     1,     STANDARD},
    {34, {1, 1, 1},   0,    {0, 0, 0},     1,     BACK_SIDE},
    {37, {1, 1, 1},   0,    {7.5f, 0, 0},  1,     STANDARD},
    {38, {1, 1, 1},   0,    {0, 0, 0},     0.9f,  STANDARD},
    {39, {1, 1, 1},   0,    {0, 0, 0},     1,     UPSIDE_DOWN_BACK_SIDE},
    {40, {1, 1, 1},   0,    {0, 0, 0},     0.9f,  STANDARD},
    {53, {1, 1, 1},   0,    {0, 0, 0},     0.8f,  STANDARD},
    {54, {1, 1, 1},   0,    {0, 0, 0},     1,     BACK_SIDE},
    {55, {1, 1, 1},   0,    {0, 0, 0},     1,     UPSIDE_DOWN_BACK_SIDE},
    {57, {1, 1, 1},   0,    {0, 0, 0},     1,     BACK_SIDE},
    {58, {1, 1, 1},   0,    {0, 0, 0},     0.8f,  BACK_SIDE},
    {59, {1, 1, 1},   0,    {0, 0, 0},     0.8f,  BACK_SIDE},
    {60, {1, 1, 1},   0,    {-10, -5, 0},  0.85f, BACK_SIDE},
};
// clang-format on

constexpr int RACKET_COUNT = std::size(PLAY);
// Stops the build when a racket is added to one table and forgotten in the other. It compares the
// lengths alone: two swapped rows would still pass, so the numbers at the start of the rows have
// to be checked by eye.
static_assert(std::size(FLAVOR) == RACKET_COUNT);

// Searches from the top and takes the first match, so a second row for the same racket would have
// no effect. The row is returned by value because the fallback is made on the spot and a reference
// to it would dangle.
DisplayRow DisplayOf(int no) {
    for (const DisplayRow& row : DISPLAY) {
        if (row.no == no) return row;
    }
    // Sets the number alone and leaves the rest to the member defaults. Racket 7, for example, has
    // no row and gets scale 1, no offsets, size 1 and STANDARD.
    return {no};
}

// Makes one hint for each racket by putting its count in place of the braces, so the number shown
// cannot differ from the number stored: with 41 mapped to 5, the hint of racket 41 says 5. The
// type of `hint` has fmt check the text at compile time, so it must be a constant with a place
// that suits an int.
std::map<int, std::string> Describe(const std::map<int, int>& needs, fmt::format_string<const int&> hint) {
    std::map<int, std::string> hints;
    for (const auto& [no, need] : needs) hints[no] = fmt::format(hint, need);
    return hints;
}

}  // namespace

// Racket number to the wins it takes, as the hint below words it. The keys are rows of the tables
// above, so they have to follow if a racket is ever renumbered. This map must stay above its
// hints: objects in one source file are initialised from top to bottom, and Describe reads the map
// while the program starts.
const std::map<int, int> RACKET_UNLOCK_NEED_NUM = {{41, 5},   {42, 10},   {43, 50},   {44, 100}, {45, 200},
                                                   {46, 500}, {47, 1000}, {48, 2000}, {49, 5000}};
const std::map<int, std::string> RACKET_UNLOCK_DESC =
    Describe(RACKET_UNLOCK_NEED_NUM, "全国遠征で{}勝すると\n解放されます");
// Kept apart from the map above because these count tournament titles and have a hint of their
// own. No racket is in both maps: 41 to 49 are there, 50 and 51 here. The same order applies, the
// counts first and the hints after them.
const std::map<int, int> RACKET_TOURNAMENT_UNLOCK_NEED_NUM = {{50, 5}, {51, 10}};
const std::map<int, std::string> RACKET_TOURNAMENT_UNLOCK_DESC =
    Describe(RACKET_TOURNAMENT_UNLOCK_NEED_NUM, "トーナメント全国大会で\n{}回優勝すると\n解放されます");

// The number of rackets, taken from the length of PLAY. Valid racket numbers run from 0 to one
// less than this.
int GetRacketNum() {
    return RACKET_COUNT;
}

// Gathers one racket from the three tables into a new value, so the caller may change its copy
// without touching the tables.
RacketData GetRacketData(int no) {
    // With 62 rows, 61 is the last number that passes. Anything outside, -1 included, gives a
    // RacketData with nothing filled in instead of a read beyond the tables.
    if (no < 0 || no >= RACKET_COUNT) return {};
    const PlayRow& play = PLAY[no];
    const FlavorRow& flavor = FLAVOR[no];
    const DisplayRow display = DisplayOf(no);
    // Designated initialisers must follow the order in which RacketData declares its members,
    // which is why values from the three tables alternate here. A new member has to be put in at
    // its declared place or the code will not compile.
    return {.power = play.power,
            .control = play.control,
            .charge = play.charge,
            .superShotType = play.superShot,
            .offsetY = display.offsetY,
            .seType = flavor.sound,
            .rarity = play.rarity,
            .name = flavor.name,
            .mainScale = display.scale,
            .ballTrailColor = flavor.trails,
            .buttonOffset = display.buttonOffset,
            .showSizeCorr = display.size,
            .eulerAngles = RacketRotTemplate[static_cast<int>(display.rotation)],
            .hitEffect = flavor.hitEffect};
}

// Looks up the choice anew on each call, so a change of racket in the saved game shows at once. A
// saved number that has no row ends in the empty racket of GetRacketData.
RacketData GetPlayerRacketData(int no) {
    // With a member count of 1, `no` is ignored and -1 asks for the single player's own choice. A
    // singles match counts 2 members, so there player 1 gets the racket saved for player 1. The
    // mode is left at its default, the selected one.
    return GetRacketData(GameSaveData::GetSelectRacketNo(GameSaveData::IsSinglePlay() ? -1 : no));
}

}  // namespace brisken::GameDataParams
