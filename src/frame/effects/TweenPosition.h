/*
 * Moves its own object in a straight line between two local positions, which Play stores before
 * PlayOver starts the run and Apply blends by the fraction.
 */
#pragma once

#include "frame/effects/LinearTween.h"

namespace brisken {

class TweenPosition : public LinearTween {
public:
    Vec3 m_StartPosition, m_EndPosition;  // local

    using LinearTween::Play;
    void Play(Vec3 startPosition, Vec3 endPosition, float tweenTime, float delay) {
        m_StartPosition = startPosition;
        m_EndPosition = endPosition;
        PlayOver(tweenTime, delay);
    }

private:
    void Apply(float fraction) override {
        // At exactly 1 the object lands on m_EndPosition itself, without a rounding error from
        // Lerp.
        node.SetLocalPosition(fraction == 1 ? m_EndPosition : math::Lerp(m_StartPosition, m_EndPosition, fraction));
    }
};

}  // namespace brisken
