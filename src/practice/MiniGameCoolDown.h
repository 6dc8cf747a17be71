#pragma once

#include "engine/core/DateTime.h"

// The wait between two plays of the mini-game, by the device's clock. The title shows a badge once it is over.
namespace brisken::MiniGameCoolDown {

inline constexpr char PREF_MINIGAME_SAVE_TIME[] = "PREF_MINIGAME_SAVE_TIME";
inline constexpr double PREF_MINIGAME_TIME_SPAN = 18000;  // seconds

// Long ago for a player who has never played.
DateTime LastStart();
bool HasPassed();

}  // namespace brisken::MiniGameCoolDown
