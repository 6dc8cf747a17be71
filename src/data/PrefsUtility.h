#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ListMessage.h"
#include "engine/storage/Prefs.h"

// Lists of std::string or DateTime, saved under one key each as Base64 text. A text that is not a whole list of the
// wanted type reads as an empty list. The callers save the store.
namespace brisken::PrefsUtility {

// The message, padded with zeros to 256, 512, 1024... bytes.
std::string EncodePadded(std::string message);
std::string DecodeOrEmpty(std::string_view text);

template <class T>
std::string Serialize(const std::vector<T>& list) {
    return EncodePadded(ListMessage::Write(list));
}

template <class T>
std::vector<T> Deserialize(std::string_view text) {
    return ListMessage::Read<T>(DecodeOrEmpty(text));
}

template <class T>
void SaveList(std::string_view key, const std::vector<T>& list) {
    Prefs::SetString(key, Serialize(list));
}

template <class T>
std::vector<T> LoadList(std::string_view key) {
    return Deserialize<T>(Prefs::GetString(key));
}

// Saved as a list in which keys and values take turns.
void SaveDict(std::string_view key, const std::map<std::string, std::string>& dict);
std::map<std::string, std::string> LoadDict(std::string_view key);

}  // namespace brisken::PrefsUtility
