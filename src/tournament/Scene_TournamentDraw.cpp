#include "tournament/Scene_Tournament.h"

namespace brisken {

bool Scene_Tournament::InitTournamentData() {
    return false;
}
bool Scene_Tournament::CheckCanSelectedUser(int, const std::array<int, USER_NUM>&, int) const {
    return true;
}
Routine Scene_Tournament::_ShowDescOpenTournament(bool) {
    co_return;
}
Routine Scene_Tournament::_CheckStopUserNameRoulette() {
    co_return;
}
void Scene_Tournament::OnStopRouletteUserName(std::string) {}

}  // namespace brisken
