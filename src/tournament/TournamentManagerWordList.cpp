/*
 * Picks a random phrase for a moment of the tournament and keeps it together with its voice. Each
 * getter hands its own list to Pick, which overwrites the one shared wordData and returns the
 * text. GetWordData therefore answers for the latest pick of whatever list, and a caller has to
 * read the voice before another phrase is picked.
 */
#include "tournament/TournamentManagerWordList.h"

#include <span>

#include "engine/core/Random.h"

namespace brisken {
namespace {

using enum GirlVoice;
using Entry = std::pair<const char*, GirlVoice>;

// Each text stands beside the recording that speaks it, so the two must be changed together. The
// line breaks are part of the text that Pick returns.
constexpr Entry TOURNAMENT_START[] = {
    {"大会が始まったね！\n本気でいこう！", TOURNAMENT_OPEN_0},
    {"大会が始まるよ！\nベストを尽くそう！", TOURNAMENT_OPEN_1},
    {"大会開始！\n優勝目指して\n頑張っていこう！", TOURNAMENT_OPEN_2},
    {"大会開始！\n絶対優勝しよう！", TOURNAMENT_OPEN_3},
    {"自分を信じて\n頑張ろう！", TOURNAMENT_OPEN_4},
};
constexpr Entry MATCH_START[] = {
    {"緊張するね\n慎重にいこう！", TOURNAMENT_MATCH_0},
    {"全力を出そう！", TOURNAMENT_MATCH_1},
    {"焦らずに頑張って！", TOURNAMENT_MATCH_2},
};
constexpr Entry WIN[] = {
    {"勝った！やったね！", TOURNAMENT_WIN_0},
    {"絶好調だね！\n優勝も夢じゃないよ！", TOURNAMENT_WIN_1},
    {"その調子！\n次も頑張ろう！", TOURNAMENT_WIN_2},
};
constexpr Entry LOSE_REGRET[] = {
    {"負けちゃったぁ・・・", TOURNAMENT_LOSE_REGRET_0}, {"強かったね・・・", TOURNAMENT_LOSE_REGRET_1},
    {"悲しい・・・", TOURNAMENT_LOSE_REGRET_2},         {"そんなぁ・・・", TOURNAMENT_LOSE_REGRET_3},
    {"惜しかった・・・", TOURNAMENT_LOSE_REGRET_4},
};
constexpr Entry LOSE_ENCOURAGE[] = {
    {"ドンマイ！\nまた頑張ろう！", TOURNAMENT_LOSE_ENCOURAGE_0},
    {"諦めないで！\n次は勝てるよ！", TOURNAMENT_LOSE_ENCOURAGE_1},
    {"たくさん練習して\n強くなろう！", TOURNAMENT_LOSE_ENCOURAGE_2},
    {"次こそは\n絶対優勝しようね！", TOURNAMENT_LOSE_ENCOURAGE_3},
    {"お疲れ様！\nゆっくり休んでね！", TOURNAMENT_LOSE_ENCOURAGE_4},
};
// The first phrase looks ahead to the national tournament, so a national win needs the separate
// list below. The second phrase is common to both.
constexpr Entry VICTORY[] = {
    {"優勝おめでとう！\n全国大会もこの調子で\nいこう！", TOURNAMENT_VICTORY_0},
    {"優勝だぁ！やったね！", TOURNAMENT_VICTORY_2},
};
constexpr Entry VICTORY_NATIONAL_COMPE[] = {
    {"全国大会優勝だ！\nおめでとう！", TOURNAMENT_VICTORY_1},
    {"優勝だぁ！やったね！", TOURNAMENT_VICTORY_2},
};

}  // namespace

TournamentManagerWordList::WordData TournamentManagerWordList::wordData;
// An index into the list last picked from; it does not tell which list that was.
int TournamentManagerWordList::wordIndex = 0;

std::string TournamentManagerWordList::Pick(std::span<const std::pair<const char*, GirlVoice>> list) {
    // The upper bound is exclusive: 5 phrases give 0 to 4. The list must not be empty, as the
    // index is used without a check.
    wordIndex = Random::Range(0, static_cast<int>(list.size()));
    wordData = {list[wordIndex].first, list[wordIndex].second};
    return wordData.word;
}

std::string TournamentManagerWordList::GetRandomTournamentStart() {
    return Pick(TOURNAMENT_START);
}

std::string TournamentManagerWordList::GetRandomMatchStart() {
    return Pick(MATCH_START);
}

std::string TournamentManagerWordList::GetRandomWin() {
    return Pick(WIN);
}

std::string TournamentManagerWordList::GetRandomLoseRegret() {
    return Pick(LOSE_REGRET);
}

std::string TournamentManagerWordList::GetRandomLoseEncourage() {
    return Pick(LOSE_ENCOURAGE);
}

std::string TournamentManagerWordList::GetRandomVictory(bool nationalCompe) {
    return nationalCompe ? Pick(VICTORY_NATIONAL_COMPE) : Pick(VICTORY);
}

}  // namespace brisken
