#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// A transition over the whole screen that fades in and is wiped away. It builds its own picture and blocker, and is
// found by its object's name, "TransFade".
class TransFade : public Component {
public:
    Color transitionColor = colors::BLACK;

    // Covering and uncovering, over unscaled seconds.
    void FadeIn(float time);
    void FadeOut(float time);

    void OnCreate() override;

private:
    Routine Cover(float time);
    Routine Uncover(float time);

    Ref<Sprite> image;
    Node touchBlock;
};

}  // namespace brisken
