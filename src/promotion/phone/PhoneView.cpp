/*
 * Follows the platform's state: the late update shows or hides the content and detects an opening,
 * and the back key can close the view.
 */
#include "promotion/phone/PhoneView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace brisken {

void PhoneView::OnUpdate() {
    // The screen test comes before the key, so a hidden view never asks for the press.
    if (takesBackKey && isOnScreen() && Input::TakeKeyPress(Key::Back)) close();
}

void PhoneView::OnLateUpdate() {
    const bool wasShown = content.IsActiveSelf();
    content.SetActive(isOnScreen());
    if (!content.IsActiveSelf()) return;
    secondsShown = wasShown ? secondsShown + Time::UnscaledDelta() : 0;
    if (!wasShown) OnOpen();
    Refresh();
}

}  // namespace brisken
