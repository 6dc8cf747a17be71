#include "tournament/TournamentManagerWordList.h"

namespace brisken {

TournamentManagerWordList::WordData TournamentManagerWordList::wordData;
int TournamentManagerWordList::wordIndex = 0;

std::string TournamentManagerWordList::GetRandomTournamentStart() {
    return {};
}
std::string TournamentManagerWordList::GetRandomMatchStart() {
    return {};
}
std::string TournamentManagerWordList::GetRandomWin() {
    return {};
}
std::string TournamentManagerWordList::GetRandomLoseRegret() {
    return {};
}
std::string TournamentManagerWordList::GetRandomLoseEncourage() {
    return {};
}
std::string TournamentManagerWordList::GetRandomVictory(bool) {
    return {};
}

}  // namespace brisken
