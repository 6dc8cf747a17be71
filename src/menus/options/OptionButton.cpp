/*
 * Opens the option dialog on demand and destroys it again on close, so a copy exists only while it
 * is in use. It also animates an optional pop-up beside the button.
 */
#include "menus/options/OptionButton.h"

#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/SceneManager.h"
#include "menus/options/OptionDialog.h"

namespace brisken {

void OptionButton::OnCreate() {
    if (!pop_auto) return;
    // Ignores the time scale, so the fade also runs while the game is paused.
    Tween::ColorTo(pop_auto, {COLOR = colors::WHITE.WithAlpha(0), DELAY = POP_FADE_DELAY, TIME = POP_FADE_TIME,
                              IGNORE_TIME_SCLAE = true, CALL_END_METHOD = {this, &OptionButton::DestroyPop}});
    Tween::ScaleTo(pop_auto, {X = 1.1f, Y = 1.1f, TIME = 1.f, EASE_TYPE = Ease::easeInOutSine,
                              LOOP_TYPE = LoopType::pingPong, IGNORE_TIME_SCLAE = true});
}

void OptionButton::OpenDialog() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    if (scenes->GetFadeFlg()) return;

    // A dialog that is still there is reused, so a second press makes no second copy.
    if (!dialog) dialog = Instantiate(dialogTemplate, dialogAnchor).Get<OptionDialog>();
    const bool isChallenge = scenes->CheckNowScene(SceneType::CHALLENGE);
    // In CHALLENGE the dialog moves by half the anchor's height: an anchor at y = 100 gives 50.
    SetLocalPositionY(dialog->node, isChallenge ? dialogAnchor.LocalPosition().y / 2 : 0);
    dialog->OpenDialog();
    dialog->OnCloseComplete = {this, &OptionButton::Close};
    PlayButtonSound();
}

void OptionButton::Close() {
    // The member is cleared before the node is destroyed, so the next OpenDialog creates a fresh
    // dialog.
    if (dialog) std::exchange(dialog, {})->node.Destroy();
}

}  // namespace brisken
