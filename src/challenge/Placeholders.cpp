// Empty definitions of the challenge's shared operations, so that its parts link while they are being built. Each
// part's own file replaces its lines here.
#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"

namespace brisken {

// play
void Scene_Challenge::OpenLayer() {}
void Scene_Challenge::LayerEnd(LayerCloseType) {}
bool Scene_Challenge::IsActive() const {
    return false;
}
void Scene_Challenge::ShowResult(bool) {}
void ChallengeStage::CheckTargetDrop() {}
void ChallengeStage::CheckTargetFall() {}
void ChallengeStage::CheckContactCheck() {}
void ChallengeStage::CheckClear() {}
void ChallengeStage::CheckRally() {}
bool ChallengeStage::IsAllObjStop() const {
    return true;
}
bool ChallengeStage::IsAllObjStopOrDrop() const {
    return true;
}
void ChallengeStage::AllStateStopCheckAllObj() {}
Ref<ChallengeObj> ChallengeStage::GetObj(Node) const {
    return {};
}
void ChallengeBall::SetIsDirectStop(bool) {}
void ChallengeBall::ResetStopTimeLimit() {}
void ChallengeBall::PlayHitEffect(Vec3) {}
void ChallengeBall::BallInvisible(bool, bool) {}
Ref<ChallengeObj> ChallengeStageManager::GetObj(Node) const {
    return {};
}
bool ChallengeStageManager::IsAllObjStop() const {
    return true;
}
bool ChallengeStageManager::IsAllObjStopOrDrop() const {
    return true;
}
void ChallengePlayerManager::SetCustomText(const std::string&) {}

// kit

}  // namespace brisken
