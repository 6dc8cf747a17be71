/*
 * Sounds the alarm at a volume of 0.5, stops the background music and keeps the close method for
 * CallClose, which also destroys the node.
 */
#include "match/EffectBossWarning.h"

#include "frame/AudioManager.h"

namespace brisken {

void EffectBossWarning::Show(CloseMethod method) {
    constexpr float ALARM_VOLUME = 0.5f;
    closeMethod = std::move(method);
    AudioManager::Instance()->SePlay(Se::SE_MAIN_BOSS_ALERT, false, 0, ALARM_VOLUME);
    AudioManager::Instance()->BgmStop();
}

void EffectBossWarning::CallClose() {
    node.Destroy();
    closeMethod();
}

}  // namespace brisken
