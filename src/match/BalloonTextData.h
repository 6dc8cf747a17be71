/*
 * Holds the Japanese lines for each balloon scene, from which PickLine in Balloon.cpp draws one at
 * random; the array sizes follow from the initialisers, so lines can be added without changing a
 * count.
 */
#pragma once

#include <array>

// What the players say.
namespace brisken::BalloonTextData {

inline constexpr std::array PointGet{"どうだ！",           "狙い通り！",     "決まった！",         "よし！",
                                     "計画通り…！",        "本気でいく！",   "ここはゆずれない！", "全力だっ！",
                                     "ついてこれるかな？", "いっただきィ！", "絶好調だ",           "この調子！",
                                     "良いリズムだ"};
inline constexpr std::array PointLoss{"しまった…",         "油断した…",      "やられた…",     "なん…だと…",
                                      "み、見えなかった…", "なにぃ！",       "良い腕だ",      "くそー",
                                      "只者じゃない…",     "ちくしょう",     "読み違えた…！", "はやい…",
                                      "す、すごい…",       "なんてパワーだ", "そ、そんな…",   "運も実力…"};
inline constexpr std::array Win{"勝ったぁ！",   "勝利！",   "よぉし！",      "いえーい！",
                                "やったーー！", "ナイス！", "いい勝負だった"};
// Nine characters, as in 次こそは負けない！, make the balloon 72 + 38 * 9 = 414 wide.
inline constexpr std::array Lose{"あーあ…", "まさか…", "次こそは負けない！", "うそだ…", "つ…つよい…", "まけたぁ"};
inline constexpr std::array MissReceive{"！", "しまった！"};

}  // namespace brisken::BalloonTextData
