/*
 * Stores a list under a key as Base64 text of its ListMessage form. SaveData only sets the value,
 * and SaveComplete makes the separate Prefs::Save call.
 */
#pragma once

#include "data/Base64.h"
#include "data/PrefsUtility.h"

// Like PrefsUtility, but without the zero padding.
namespace brisken::Serializable {

template <class T>
void SaveData(std::string_view saveKey, const std::vector<T>& saveData) {
    Prefs::SetString(saveKey, Base64::Encode(ListMessage::Write(saveData)));
}

template <class T>
std::vector<T> Loaddata(std::string_view saveKey) {
    return PrefsUtility::LoadList<T>(saveKey);
}

inline void SaveComplete() {
    Prefs::Save();
}

}  // namespace brisken::Serializable
