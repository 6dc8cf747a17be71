#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class ParticleSystem;
struct ParticleSettings;

// Pauses, winds on and plays a particle system at set times. Each action fires once, and only while it is armed.
class ParticleController : public Component {
public:
    struct ActionData {
        float TIME = -1;         // seconds until it fires; never when 0 or less
        float SETTING_TIME = 0;  // the particle time that the simulate action jumps to
        float time = 0;
        bool isAction = false;
        bool isActive = false;

        bool IsAction() const { return isAction; }
        void SetIsAction(bool hasFired) { isAction = hasFired; }
        float GetTime() const { return time; }
        void SetTime(float seconds) { time = seconds; }
        bool Fires(float delta);
    };

    Ref<ParticleSystem> particle;
    ActionData pauseAction, simulateAction, playAction;

    Ref<ParticleSystem> Particle() const { return particle; }
    ParticleSettings& Main() const;
    // Also disarms every action.
    void Reset();

    bool IsPauseActive() const { return pauseAction.isActive; }
    bool IsSimulateActive() const { return simulateAction.isActive; }
    bool IsPlayActive() const { return playAction.isActive; }
    void SetIsPauseActive(bool armed) { pauseAction.isActive = armed; }
    void SetIsSimulateActive(bool armed) { simulateAction.isActive = armed; }
    void SetIsPlayActive(bool armed) { playAction.isActive = armed; }

    void OnUpdate() override;
};

}  // namespace brisken
