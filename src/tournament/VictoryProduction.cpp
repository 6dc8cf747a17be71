#include "tournament/VictoryProduction.h"

namespace brisken {

void VictoryProduction::Play(float, std::string, Action) {}
void VictoryProduction::SettingCreateFireworksType() {}
void VictoryProduction::Reset() {}
float VictoryProduction::Fade(Ref<UiSpriteController>, float, float) {
    return 0;
}
float VictoryProduction::Fade(Ref<Text>, float, float) {
    return 0;
}
Routine VictoryProduction::_TournamentVictory(float, std::string) {
    co_return;
}
void VictoryProduction::OnEnable() {}

}  // namespace brisken
