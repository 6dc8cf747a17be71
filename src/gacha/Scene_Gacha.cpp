#include "gacha/Scene_Gacha.h"

namespace brisken {

void Scene_Gacha::GameStart() {}
bool Scene_Gacha::PayAndDraw(bool) {
    return false;
}
void Scene_Gacha::ToGame() {}
void Scene_Gacha::ToGameFive() {}
void Scene_Gacha::ToRetry() {}
void Scene_Gacha::ToRetryFive() {}
bool Scene_Gacha::IsActive() const {
    return false;
}
void Scene_Gacha::Shot(Vec3) {}
void Scene_Gacha::HitCapsule(int, int) {}
void Scene_Gacha::ShowSkipBtn(bool) {}
void Scene_Gacha::ClickSkipBtn() {}
void Scene_Gacha::ScreenShot() {}
void Scene_Gacha::SlowMotion() {}
void Scene_Gacha::NohitCapsule() {}
void Scene_Gacha::LayerEnd(LayerCloseType) {}
void Scene_Gacha::SelectGetRacketData(bool, int) {}
bool Scene_Gacha::IsOverlapRedoCheck() {
    return false;
}
void Scene_Gacha::RareBallCheck() {}

}  // namespace brisken
