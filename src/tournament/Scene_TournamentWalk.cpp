#include "tournament/Scene_Tournament.h"

namespace brisken {

void Scene_Tournament::UpdateTouenamentData() {}
void Scene_Tournament::Battlefield() {}
void Scene_Tournament::CheckShowStartBtn() {}
void Scene_Tournament::ShowMessageNewTournament() {}
void Scene_Tournament::ShowMessageNextTournament() {}
Routine Scene_Tournament::_ShowNavigatorQuoteWin(float) {
    co_return;
}
Routine Scene_Tournament::_PlayVictoryTextEffect(float) {
    co_return;
}

}  // namespace brisken
