#include "tournament/TournamentRewardDialog.h"

#include <fmt/format.h>

#include "data/PrefsAccess.h"

namespace brisken {
namespace {

std::string RacketKey(int racketNo) {
    return fmt::format("{}_{}", TournamentRewardDialog::PREF_RACKET_GET_DIALOG, racketNo);
}

}  // namespace

int TournamentRewardDialog::RewardPoint(TournamentType type) {
    const int level = static_cast<int>(type);
    return REWARD_POINT[level >= 0 && level < std::ssize(REWARD_POINT) ? level : 0];
}

bool TournamentRewardDialog::IsRacketGetDialog(int racketNo) {
    return Prefs::GetInt(RacketKey(racketNo)) == 1;
}

void TournamentRewardDialog::SetRacketGetDialog(int racketNo) {
    Prefs::SetInt(RacketKey(racketNo), 1);
}

void TournamentRewardDialog::Open(TournamentType, bool) {}
void TournamentRewardDialog::ClickPageChange() {}
void TournamentRewardDialog::CloseComp() {}
void TournamentRewardDialog::CreateRacket(int, Node) {}
void TournamentRewardDialog::OnCreate() {}

}  // namespace brisken
