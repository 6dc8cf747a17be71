#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brisken {

// Sways a strip of wave crests from side to side.
class SeaWaveSwingAnim : public Component {
public:
    float time = 1;

    void OnStart() override {
        Tween::MoveTo(node, {X = node.LocalPosition().x + 0.15f, TIME = time, IS_LOCAL = true,
                             EASE_TYPE = Ease::easeInOutSine, LOOP_TYPE = LoopType::pingPong});
    }
};

}  // namespace brisken
