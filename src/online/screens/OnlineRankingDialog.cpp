/*
 * Closes the notice: the dialog shrinks, the backdrop goes at once, and the dialogs are
 * deactivated by a later call.
 */
#include "online/screens/OnlineRankingDialog.h"

#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"

namespace brisken {
namespace {

constexpr float SHRINK_TIME = 0.2f, DEACTIVATE_AFTER = 0.3f;

}  // namespace

// The notice is never shown: nothing opens it.
void OnlineRankingDialog::Show(DIALOG_TYPE) {}

void OnlineRankingDialog::ClickHide() {
    PlayButtonSound();
    Hide();
}

void OnlineRankingDialog::Hide() {
    const Node shown = dialog[static_cast<int>(dialogType)];
    if (shown) {
        Tween::ScaleTo(shown, {X = 0.f, Y = 0.f, TIME = SHRINK_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    }
    if (Frame) Frame.SetActive(false);
    // A second Hide restarts the wait instead of adding another call. The 0.3 s outlast the 0.2 s
    // shrink, so the dialog is not cut off halfway.
    CancelCall({this, &OnlineRankingDialog::DeactivateDialogs});
    CallAfter(DEACTIVATE_AFTER, {this, &OnlineRankingDialog::DeactivateDialogs});
}

void OnlineRankingDialog::DeactivateDialogs() {
    for (const Node& each : dialog) {
        if (each) each.SetActive(false);
    }
}

}  // namespace brisken
