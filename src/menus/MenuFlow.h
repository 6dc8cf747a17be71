#pragma once

#include "frame/SceneManager.h"

// The steps that the menu screens share.
namespace brisken::menu {

inline constexpr char BLANK_PAGE[] = "BlankPage";  // a template

// What a screen behind the title does on entry: it brings the music back after a match, and asks for its ads.
void Enter();
// A button's change of scene, with its sound.
void GoTo(SceneType scene);
// Puts a list's selection frame, or a mark, on a cell.
void MoveOnto(Node marker, Node cell, Vec3 localPosition = {});

// The panel that stands between a menu and its match. `onStart` follows the touch on its start button.
void ShowLoadingPanel(Action onStart, bool showBanner);
bool IsLoadingPanelUp();
// What follows that touch: the screen goes at once, and the panel's blank page is what fades.
void LeaveLoadingPanel(Node screen, SceneType scene);

}  // namespace brisken::menu
