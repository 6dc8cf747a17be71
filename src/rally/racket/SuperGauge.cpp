/*
 * Lets a person arm or disarm a full gauge, with a sound only on arming. Clicks do nothing during
 * a game pause or for a CPU.
 */
#include "rally/racket/SuperGauge.h"

#include "data/GameSaveData.h"
#include "frame/AudioManager.h"
#include "frame/StateBaseClass.h"

namespace brisken {

void SuperGauge::ClickChangeUseSuperShot() {
    if (StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) || !IsGaugeMax() || GameSaveData::IsPlayerCpu(memberNo))
        return;
    isUseSuperShot = !isUseSuperShot;
    if (isUseSuperShot) AudioManager::Instance()->SePlay(Se::BALL_GAUGE_MAX);
}

}  // namespace brisken
