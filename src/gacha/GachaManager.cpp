#include "gacha/GachaManager.h"

namespace brisken {

void GachaManager::Init() {}
void GachaManager::RacketStart() {}
void GachaManager::GameStart() {}
void GachaManager::ToGame() {}
void GachaManager::ToGameFive() {}
void GachaManager::ToRetry() {}
void GachaManager::ToRetryFive() {}
void GachaManager::ToTitle() {}
void GachaManager::Shot(Vec3, bool, HitCapsule) {}
void GachaManager::StopShotDirection() {}
void GachaManager::BallTossEnd() {}
void GachaManager::ShowRacket(bool) {}
void GachaManager::SlowMotion() {}
void GachaManager::NohitCapsule() {}

}  // namespace brisken
