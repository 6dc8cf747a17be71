#pragma once

#include <limits>
#include <string_view>

#include "engine/storage/Prefs.h"

// The ways in which the game's saved values are read and written.
namespace brisken::Prefs {

inline constexpr int NO_LIMIT = std::numeric_limits<int>::max();

// A damaged save must not become an index, so a number outside low..high reads as the fallback.
inline int GetIntInRange(std::string_view key, int low, int high, int fallback = 0) {
    const int value = GetInt(key, fallback);
    return value >= low && value <= high ? value : fallback;
}

inline bool GetFlag(std::string_view key) {
    return GetInt(key) == 1;
}

inline void SaveIf(bool save) {
    if (save) Save();
}

inline void Store(std::string_view key, int value, bool save = true) {
    SetInt(key, value);
    SaveIf(save);
}

inline void Store(std::string_view key, std::string_view value, bool save = true) {
    SetString(key, value);
    SaveIf(save);
}

}  // namespace brisken::Prefs
