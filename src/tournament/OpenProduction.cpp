#include "tournament/OpenProduction.h"

namespace brisken {

void OpenProduction::Play(float, std::string, int, bool) {}
void OpenProduction::Reset() {}
float OpenProduction::Fade(Ref<UiSpriteController>, float, float) {
    return 0;
}
float OpenProduction::Fade(Ref<Text>, float, float) {
    return 0;
}
Routine OpenProduction::_TournamentVictory(float, std::string, bool) {
    co_return;
}
void OpenProduction::OnCreate() {}
void OpenProduction::OnEnable() {}

}  // namespace brisken
