/*
 * Gives typed access to the values in PrefStore. Reads fall back when a key is missing or holds
 * the other type, and writes stay in memory until a save.
 */
#include "engine/storage/Prefs.h"

#include "engine/storage/PrefStore.h"

namespace brisken::Prefs {
namespace {

template <class T>
const T* Find(std::string_view key) {
    // get_if accepts null, so a missing key and a value of another type both give null.
    return std::get_if<T>(PrefStore::Get().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    PrefStore::Get().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    PrefStore::Get().Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    // True whichever type is stored, so GetInt may still return its fallback.
    return PrefStore::Get().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    PrefStore::Get().Erase(key);
}

void DeleteAll() {
    PrefStore::Get().Clear();
}

void Save() {
    PrefStore::Get().SaveAtEndOfFrame();
}

}  // namespace brisken::Prefs
