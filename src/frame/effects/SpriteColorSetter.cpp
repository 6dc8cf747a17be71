#include "frame/effects/SpriteColorSetter.h"

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace brisken {

void SpriteColorSetter::SetAlpha(float value) {
    if (const Ref<Sprite> sprite = node.Get<Sprite>()) sprite->SetAlpha(math::Clamp01(value));
}

void SpriteColorSetter::StartFade(float from, float fadeSpeed) {
    alpha = from;
    speed = fadeSpeed;
    isFading = true;
    SetAlpha(alpha);
}

void SpriteColorSetter::OnUpdate() {
    // A stopped clock would leave the alpha on its starting end, which reads as having arrived.
    if (!isFading || Time::Delta() == 0) return;
    alpha = math::Clamp01(alpha + speed * Time::Delta());
    SetAlpha(alpha);
    isFading = alpha > 0 && alpha < 1;
}

}  // namespace brisken
