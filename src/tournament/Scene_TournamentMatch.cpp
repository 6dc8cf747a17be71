#include "tournament/Scene_Tournament.h"

namespace brisken {

void Scene_Tournament::ClickStartBtn() {}
void Scene_Tournament::FinishBattleStartProduction() {}
void Scene_Tournament::StartCallBack() {}
void Scene_Tournament::ClickDebugBtn() {}
void Scene_Tournament::ClickDebugNowDataClearBtn() {}
void Scene_Tournament::ClickDebugAllDataClearBtn() {}
void Scene_Tournament::ClickDebugNextDayBtn(int) {}
void Scene_Tournament::ClickDebugWinBtn() {}
void Scene_Tournament::ClickDebugVictoryBtn() {}
void Scene_Tournament::ClickDebugLoseBtn() {}

}  // namespace brisken
