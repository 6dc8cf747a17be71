#include "tournament/TournamentRewardDialog.h"

namespace brisken {

int TournamentRewardDialog::RewardPoint(TournamentType) {
    return 0;
}
void TournamentRewardDialog::Open(TournamentType, bool) {}
void TournamentRewardDialog::ClickPageChange() {}
void TournamentRewardDialog::CloseComp() {}
bool TournamentRewardDialog::IsRacketGetDialog(int) {
    return false;
}
void TournamentRewardDialog::SetRacketGetDialog(int) {}
void TournamentRewardDialog::CreateRacket(int, Node) {}
void TournamentRewardDialog::OnCreate() {}

}  // namespace brisken
