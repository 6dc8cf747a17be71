/*
 * Compares the stored start of the last play with the present time; a wait of exactly 18000
 * seconds, five hours, already counts as over.
 */
#include "practice/MiniGameCoolDown.h"

#include "data/PrefsDate.h"
#include "engine/core/Time.h"

namespace brisken::MiniGameCoolDown {

DateTime LastStart() {
    return Prefs::GetDate(PREF_MINIGAME_SAVE_TIME, *DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local));
}

bool HasPassed() {
    return (Time::Now() - LastStart()).TotalSeconds() >= PREF_MINIGAME_TIME_SPAN;
}

}  // namespace brisken::MiniGameCoolDown
