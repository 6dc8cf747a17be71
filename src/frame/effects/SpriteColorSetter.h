#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// Fades the sprite of its object. A speed is the change of alpha in a second, so fading out takes a negative one.
class SpriteColorSetter : public Component {
public:
    void SetAlpha(float value);
    void FadeIn(float fadeSpeed) { StartFade(0, fadeSpeed); }
    void FadeOut(float fadeSpeed) { StartFade(1, fadeSpeed); }

    void OnUpdate() override;

private:
    void StartFade(float from, float fadeSpeed);

    float alpha = 0, speed = 0;
    bool isFading = false;
};

}  // namespace brisken
