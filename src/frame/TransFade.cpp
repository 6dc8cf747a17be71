/*
 * Hides the screen by raising a picture's alpha and reveals it again by shrinking the picture's
 * radial fill. FadeIn has to come before FadeOut, since only Cover shows the picture, and starting
 * either stops the other midway.
 */
#include "frame/TransFade.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"

namespace brisken {

void TransFade::OnCreate() {
    node.SetLayer(Layer::Canvas);
    image = AddSprite(node, pictures::WHITE, {.size = BACKGROUND_SIZE, .color = transitionColor});
    image->node.SetName("Transition Image");
    image->fill = Sprite::Fill::Radial;
    image->SetEnabled(false);

    touchBlock = node.AddChild("TouchBlock");
    touchBlock.Add<TouchArea>(BACKGROUND_SIZE);
    touchBlock.SetActive(false);
}

void TransFade::FadeIn(float time) {
    StopAllRoutines();
    StartRoutine(Cover(time));
}

void TransFade::FadeOut(float time) {
    StopAllRoutines();
    StartRoutine(Uncover(time));
}

Routine TransFade::Cover(float time) {
    touchBlock.SetActive(true);
    image->SetEnabled(true);
    // An earlier wipe leaves the fill near empty.
    image->fillAmount = 1;
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        image->color = transitionColor.WithAlpha(elapsed / time);
        co_await NextFrame();
    }
    // The loop ends short of full alpha; a time of 0 skips it and covers at once.
    image->color = transitionColor.WithAlpha(1);
    touchBlock.SetActive(false);
}

Routine TransFade::Uncover(float time) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::UnscaledDelta()) {
        image->fillAmount = 1 - elapsed / time;
        co_await NextFrame();
    }
    image->SetEnabled(false);
    // Still active only if this fade cut Cover short.
    touchBlock.SetActive(false);
}

}  // namespace brisken
