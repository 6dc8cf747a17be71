#pragma once

#include <array>
#include <string_view>

namespace brisken {

// The profile page. So far only its names exist, which the tournament's dummy players borrow.
class OnlineProfile {
public:
    static constexpr std::array<std::string_view, 40> BoyName = {
        "たろう",   "じろう",   "たかし",   "ひろし",     "おさむ",   "てつや", "つよし",   "まこと",
        "けんじ",   "だいすけ", "なおき",   "たくや",     "すすむ",   "しげる", "いちろう", "よしお",
        "ゆうと",   "しょうた", "つばさ",   "たくみ",     "けんじ",   "わたる", "ゆうた",   "けいすけ",
        "かずや",   "とものり", "こうへい", "りょうへい", "ひろゆき", "ゆうや", "ともや",   "きょうすけ",
        "けいいち", "えいじ",   "ひろと",   "あつし",     "かずき",   "ひろき", "けん",     "しゅんすけ"};
    static constexpr std::array<std::string_view, 40> GirlName = {
        "はなこ", "さちよ", "かずこ", "ようこ", "あけみ", "まゆみ", "まい",   "めぐみ", "あや",   "みほ",
        "さおり", "あい",   "みさと", "さくら", "あおい", "はるか", "あゆみ", "ひとみ", "ゆうこ", "ゆい",
        "あすか", "みどり", "みさき", "ゆみ",   "みき",   "あかね", "ゆり",   "あずさ", "かな",   "なな",
        "ちか",   "あかり", "かなこ", "しずか", "しほ",   "れいな", "ななこ", "えりか", "りか",   "えり"};
};

}  // namespace brisken
