#include "tournament/LoseProduction.h"

namespace brisken {

void LoseProduction::SetData(int, int, std::string) {}
void LoseProduction::Play(float, Action) {}
void LoseProduction::Reset() {}
float LoseProduction::Fade(Ref<UiSpriteController>, float, float) {
    return 0;
}
float LoseProduction::Fade(Ref<Text>, float, float) {
    return 0;
}
Routine LoseProduction::_BattleStartProduction(float) {
    co_return;
}
void LoseProduction::OnEnable() {}

}  // namespace brisken
