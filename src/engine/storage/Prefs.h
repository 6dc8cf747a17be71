#pragma once

#include <string>
#include <string_view>

// The saved key-value store. Writes read back at once; they reach the disk with the next save, at a pause and at exit.
namespace brisken::Prefs {

// A missing key, or one that holds the other type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Everything written up to the end of this frame goes to disk as one transaction, without stalling the game.
void Save();

}  // namespace brisken::Prefs
