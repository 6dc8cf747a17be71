#include "tournament/TournamentUserData.h"

namespace brisken {

void TournamentUserData::SetData(int, std::string, int, int, Delegate<void(int)>, Delegate<void(std::string)>, bool,
                                 bool, TournamentType) {}
void TournamentUserData::Lose(bool, float) {}
void TournamentUserData::StartLoseAnimation() {}
void TournamentUserData::SetRouletteData(int, std::string, int, std::vector<std::string>, std::vector<int>) {}
void TournamentUserData::StartRoulette() {}
void TournamentUserData::SetRouletteNameList(std::vector<int>, std::vector<std::string>) {}
void TournamentUserData::OnUpdate() {}
void TournamentUserData::OnDisable() {}

}  // namespace brisken
