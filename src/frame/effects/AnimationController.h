#pragma once

#include <string>

#include "engine/effects/Animator.h"

namespace brisken {

// Plays the clips of its object's animator by name.
class AnimationController : public Component {
public:
    bool m_PlayOnStart = false;
    std::string m_DefaultAnimation;

    void Play(std::string_view motion) { node.Get<Animator>()->Play(motion); }

    void OnStart() override {
        if (m_PlayOnStart) Play(m_DefaultAnimation);
    }
};

}  // namespace brisken
