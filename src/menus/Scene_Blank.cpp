/*
 * Plays the splash as a routine spread over frames, then loads the main scene.
 */
#include "menus/Scene_Blank.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"

namespace brisken {
namespace {

constexpr float FADE_STEP = 0.025f;  // a frame

}  // namespace

void Scene_Blank::OnStart() {
    spFade->SetAlpha(1);
    StartRoutine(Splash());
}

Routine Scene_Blank::Splash() {
    co_await EndOfFrame();
    // At 0.025 a frame the cover takes about 40 frames to clear, so its duration follows the frame
    // rate.
    for (float alpha = 1; alpha > 0; alpha -= FADE_STEP) {
        spFade->SetAlpha(alpha);
        co_await EndOfFrame();
    }
    while (!AudioManager::Instance()->IsLoadResource()) co_await EndOfFrame();
    Scenes::Load("Scene_Main");
}

}  // namespace brisken
