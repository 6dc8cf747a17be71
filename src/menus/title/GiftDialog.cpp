/*
 * Sets the completion callback before opening, and ignores close taps while the dialog's buttons
 * are inactive.
 */
#include "menus/title/GiftDialog.h"

#include "frame/AudioManager.h"

namespace brisken {

void GiftDialog::OnStart() {
    OnCloseComplete = [root = node] { root.Destroy(); };
    Open();
}

void GiftDialog::ClickCloseGift() {
    if (!IsBtnActive()) return;
    Close();
    PlayButtonSound();
}

}  // namespace brisken
