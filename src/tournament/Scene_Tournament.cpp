#include "tournament/Scene_Tournament.h"

namespace brisken {

int Scene_Tournament::TournamentPtNo() {
    return 0;
}
void Scene_Tournament::OnEnable() {}
void Scene_Tournament::OpenLayer() {}
void Scene_Tournament::LayerEnd(LayerCloseType) {}
void Scene_Tournament::ReturnScene() {}
bool Scene_Tournament::IsActive() {
    return false;
}
void Scene_Tournament::Init() {}
void Scene_Tournament::FindRivalCompetition() {}
void Scene_Tournament::Resume() {}
void Scene_Tournament::ShowTouenamentName() {}
std::string Scene_Tournament::CheckTournamentName(TournamentType) {
    return {};
}
void Scene_Tournament::StartBattleResultAnimation() {}
float Scene_Tournament::Fade(Ref<UiSpriteController>, float, float) {
    return 0;
}
void Scene_Tournament::ClickReturnBtn() {}
void Scene_Tournament::ClickUserBtn(int) {}
void Scene_Tournament::ClickRewardBtn() {}
void Scene_Tournament::ClickHelpBtn() {}
void Scene_Tournament::OnFindRivalCompetition(ReturnData) {}
void Scene_Tournament::OpenFailureDialog() {}
void Scene_Tournament::ClickFailureTitle() {}
void Scene_Tournament::ClickFailureRetry() {}

}  // namespace brisken
