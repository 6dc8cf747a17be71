/*
 * Answers a locked desk with the button sound; the number is ignored.
 */
#include "menus/Scene_DeskSelect.h"

#include "frame/AudioManager.h"
#include "frame/SceneManager.h"

namespace brisken {

void Scene_DeskSelect::ClickLockButton(int) {
    if (TakesPress(IsActive())) PlayButtonSound();
}

}  // namespace brisken
