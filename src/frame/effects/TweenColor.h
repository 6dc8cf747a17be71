/*
 * Blends a sprite's colour evenly from one colour to another. Play stores both ends before
 * PlayOver starts the run, and Apply turns a fraction of it into a colour; m_target must be set by
 * then.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "frame/effects/LinearTween.h"

namespace brisken {

class TweenColor : public LinearTween {
public:
    Ref<Sprite> m_target;
    Color m_StartColor, m_EndColor;

    using LinearTween::Play;
    void Play(Color startColor, Color endColor, float tweenTime, float delay) {
        m_StartColor = startColor;
        m_EndColor = endColor;
        PlayOver(tweenTime, delay);
    }

private:
    void Apply(float fraction) override {
        // At exactly 1 the end colour is taken as given, so no rounding from Lerp stays in the
        // final colour.
        m_target->color = fraction == 1 ? m_EndColor : math::Lerp(m_StartColor, m_EndColor, fraction);
    }
};

}  // namespace brisken
