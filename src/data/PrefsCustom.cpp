/*
 * Saves an array as one text under a key, its elements joined by a separator, and reads it back.
 * The typed functions share one writer and one reader and differ in how an element is turned into
 * text or parsed. Reading is all or nothing: a single element that does not parse gives the
 * defaults for the whole array.
 */
#include "data/PrefsCustom.h"

#include <fmt/core.h>

#include <functional>

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"

namespace brisken::PrefsCustom {
namespace {

constexpr char SEPARATOR = '|';

// Each element is followed by a separator and the last one is cut off again, so 1, 2, 3 becomes
// "1|2|3". Separators inside an element are not escaped, so a text must not contain its own.
template <class T>
bool SetArray(std::string_view key, const std::vector<T>& array, char separator = SEPARATOR) {
    if (array.empty()) return false;
    std::string text;
    for (const auto& element : array) text += fmt::format("{}{}", element, separator);
    text.pop_back();
    Prefs::SetString(key, text);
    return true;
}

template <class T, class Parse>
std::vector<T> GetArray(std::string_view key, Parse parse, T defaultValue, int defaultSize,
                        char separator = SEPARATOR) {
    const std::vector<T> defaults(defaultSize, defaultValue);
    if (!Prefs::HasKey(key)) return defaults;
    std::vector<T> array;
    for (const std::string& field : strings::Split(Prefs::GetString(key), separator)) {
        const std::optional<T> element = parse(field);
        if (!element) return defaults;
        array.push_back(*element);
    }
    return array;
}

// Only the two spellings that SetBoolArray writes count; "true" or "1" fails the whole array.
std::optional<bool> ParseBool(std::string_view text) {
    if (text != "True" && text != "False") return {};
    return text == "True";
}

}  // namespace

bool SetFloatArray(std::string_view key, const std::vector<float>& array) {
    return SetArray(key, array);
}

bool SetIntArray(std::string_view key, const std::vector<int>& array) {
    return SetArray(key, array);
}

bool SetBoolArray(std::string_view key, const std::vector<bool>& array) {
    std::vector<std::string_view> words;
    // fmt would write a bool as "true" or "false", which ParseBool refuses.
    for (bool element : array) words.push_back(element ? "True" : "False");
    return SetArray(key, words);
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& array, char separator) {
    return SetArray(key, array, separator);
}

bool SetVector3(std::string_view key, Vec3 vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    return GetArray(key, strings::ParseFloat, defaultValue, defaultSize);
}

std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    return GetArray(key, strings::ParseInt, defaultValue, defaultSize);
}

std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    return GetArray(key, ParseBool, defaultValue, defaultSize);
}

std::vector<std::string> GetStringArray(std::string_view key, char separator, const std::string& defaultValue,
                                        int defaultSize) {
    // A text needs no parsing: std::identity hands the field on, so no element can fail.
    return GetArray(key, std::identity(), defaultValue, defaultSize, separator);
}

Vec3 GetVector3(std::string_view key) {
    const std::vector<float> parts = GetFloatArray(key);
    // A missing or damaged value comes back empty and so gives zero, as do one or two numbers.
    // Numbers after the third are ignored.
    return parts.size() < 3 ? math::ZERO : Vec3(parts[0], parts[1], parts[2]);
}

}  // namespace brisken::PrefsCustom
