#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Base of the self-contained linear tweens. They follow the time since the scene loaded, which a pause does not hold:
// a resumed tween jumps to where it would have been.
class LinearTween : public Component {
public:
    enum class State { Stop, Play, Pause };

    float m_TweenTime = 1;
    float m_Delay = 0;
    bool m_PlayOnAwake = false;

    void Play();
    void Pause();
    void Resume();
    State PlayState() const { return m_PlayState; }

    void OnStart() override;
    void OnUpdate() override;

protected:
    void PlayOver(float tweenTime, float delay);
    virtual void Apply(float fraction) = 0;

private:
    State m_PlayState = State::Stop;
    double startTime = 0;
};

}  // namespace brisken
