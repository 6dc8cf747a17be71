#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8; lengths and positions count characters. A malformed byte reads as U+FFFD.
namespace brisken::strings {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
int Length(std::string_view text);
std::string Substring(std::string_view text, int first, int count = -1);

std::string_view Trim(std::string_view text);  // of spaces, tabs and line ends
// An empty text gives one empty field.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Folds the letters A to Z only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text must be one decimal number that fits, with blanks around it at most.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace brisken::strings
