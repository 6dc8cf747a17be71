/*
 * Turns the time since Play, less the delay, into a fraction that Apply receives each frame until
 * it reaches 1.
 */
#include "frame/effects/LinearTween.h"

#include "engine/scene/Templates.h"

namespace brisken {

void LinearTween::OnStart() {
    if (m_PlayOnAwake) Play();
}

void LinearTween::Play() {
    startTime = Scenes::TimeSinceLoad();
    m_PlayState = State::Play;
    SetEnabled(true);
}

void LinearTween::PlayOver(float tweenTime, float delay) {
    m_TweenTime = tweenTime;
    m_Delay = delay;
    Play();
}

void LinearTween::Pause() {
    if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void LinearTween::Resume() {
    if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void LinearTween::OnUpdate() {
    const float elapsed = static_cast<float>(Scenes::TimeSinceLoad() - startTime) - m_Delay;
    if (m_PlayState != State::Play || elapsed < 0) return;
    if (elapsed >= m_TweenTime) m_PlayState = State::Stop;
    // With a delay of 1 and a tween time of 2, Apply gets 0.5 two seconds after Play. The last
    // call gets exactly 1, and a tween time of 0 never divides.
    Apply(m_PlayState == State::Stop ? 1 : elapsed / m_TweenTime);
}

}  // namespace brisken
