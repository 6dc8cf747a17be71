#include "tournament/BattleStartProduction.h"

namespace brisken {

std::string BattleStartProduction::RoundText(int, int) {
    return {};
}
void BattleStartProduction::Play(int, int, std::string, std::string, int, float, Action) {}
void BattleStartProduction::Reset() {}
float BattleStartProduction::Fade(Ref<UiSpriteController>, float) {
    return 0;
}
float BattleStartProduction::Fade(Ref<Text>, float) {
    return 0;
}
Routine BattleStartProduction::_BattleStartProduction(float) {
    co_return;
}
Routine BattleStartProduction::_SePlay(Se, float) {
    co_return;
}
void BattleStartProduction::OnEnable() {}

}  // namespace brisken
