#pragma once

#include "frame/SceneManager.h"

// The steps that the menu screens share.
namespace brisken::menu {

// Starts once the music that is playing has ended.
void PlayMusic();
// What a screen behind the title does on entry: its layer, the music after a match, and its ads.
void Enter(LayerClose layerEnd);
// A button's change of scene, with its sound.
void GoTo(SceneType scene);
// Notes a press that a screen refuses because another layer is on top.
void LogRefusedPress();

// The panel that stands between a menu and its match. `onStart` follows the touch on its start button.
void ShowLoadingPanel(Action onStart, bool showBanner);
bool IsLoadingPanelUp();

}  // namespace brisken::menu
