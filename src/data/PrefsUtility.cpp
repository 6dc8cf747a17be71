/*
 * Wraps list messages in Base64 text for the store and flattens maps into lists of texts. The
 * padding does not disturb reading, because ListMessage::Read stops at the end mark.
 */
#include "data/PrefsUtility.h"

#include <algorithm>
#include <bit>

#include "data/Base64.h"

namespace brisken::PrefsUtility {

std::string EncodePadded(std::string message) {
    constexpr size_t SMALLEST_BUFFER = 256;
    // A message of 100 bytes grows to 256 and one of 300 to 512; one of exactly 512 stays as it
    // is.
    message.resize(std::max(SMALLEST_BUFFER, std::bit_ceil(message.size())), '\0');
    return Base64::Encode(message);
}

std::string DecodeOrEmpty(std::string_view text) {
    return Base64::Decode(text).value_or("");
}

void SaveDict(std::string_view key, const std::map<std::string, std::string>& dict) {
    std::vector<std::string> list;
    for (const auto& [name, value] : dict) list.insert(list.end(), {name, value});
    SaveList(key, list);
}

std::map<std::string, std::string> LoadDict(std::string_view key) {
    const auto list = LoadList<std::string>(key);
    std::map<std::string, std::string> dict;
    // A last key without a value is dropped, and of two equal keys the later one wins.
    for (size_t i = 0; i + 1 < list.size(); i += 2) dict[list[i]] = list[i + 1];
    return dict;
}

}  // namespace brisken::PrefsUtility
