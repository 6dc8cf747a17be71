#include "tournament/TournamentUser.h"

namespace brisken {

void TournamentUser::Show(int) {}
void TournamentUser::ClickHide() {}
void TournamentUser::Hide() {}
void TournamentUser::ShowInvoke() {}
void TournamentUser::HideInvoke() {}
void TournamentUser::CreateSelectRacket() {}
void TournamentUser::HideSelectPen() {}
void TournamentUser::OnCreate() {}

}  // namespace brisken
