/*
 * Runs three one-shot timers over a particle system; each counts only while armed, and Reset
 * readies them to be armed again.
 */
#include "frame/effects/ParticleController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"

namespace brisken {

bool ParticleController::ActionData::Fires(float delta) {
    if (TIME <= 0 || isAction || !isActive) return false;
    time += delta;
    isAction = time >= TIME;
    return isAction;
}

ParticleSettings& ParticleController::Main() const {
    return particle->settings;
}

void ParticleController::Reset() {
    // Keeps only the two configured times.
    for (ActionData* action : {&pauseAction, &simulateAction, &playAction}) {
        *action = {.TIME = action->TIME, .SETTING_TIME = action->SETTING_TIME};
    }
}

void ParticleController::OnUpdate() {
    // When several fall due in one frame they act in this order, so play has the last word.
    if (pauseAction.Fires(Time::Delta())) {
        Log::Info("ポーズ");
        particle->Pause();
    }
    if (simulateAction.Fires(Time::Delta())) {
        Log::Info("シミュレート");
        particle->Simulate(simulateAction.SETTING_TIME);
    }
    if (playAction.Fires(Time::Delta())) {
        Log::Info("再生");
        particle->Play();
    }
}

}  // namespace brisken
