/*
 * Converts between UTF-8 bytes and whole characters, and trims, splits, replaces, compares and
 * parses text. Decode takes characters off the front until the text is empty; Length and Substring
 * count in what it yields, so both walk the whole text. The other functions compare bytes directly
 * and never decode. The number parsers share one template, which answers nullopt for text it can't
 * take.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace brisken::strings {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Removes one character from the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes. A single
    // one marks a continuation byte without a lead.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return REPLACEMENT;

    // The shift binds first, so the mask keeps the lead's payload bits. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t code = lead & 0x7F >> size;
    for (int i = 1; i < size; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the next lead, so a
        // cut-off character doesn't swallow its neighbour.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects codes written in more bytes than they need: C0 80 decodes to 0, below the 0x80 where
    // two bytes begin.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SMALLEST[size] || code > 0x10FFFF || isSurrogate ? REPLACEMENT : code;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An early stop rejects "12px"; the finite check rejects "inf" and "nan", which from_chars
    // reads as floats.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned LEAD[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(LEAD[followers] | code >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = Decode(text);
    // substr throws when it starts past the end, so this check comes first.
    if (first < 0 || static_cast<size_t>(first) >= characters.size()) return {};
    return Encode(std::u32string_view(characters).substr(first, count < 0 ? characters.size() : count));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // In an all-blank text the search gives npos, which min turns into the full size; the line
    // below then adds 1 to npos and gets 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char byte : text) {
        if (byte == separator) {
            fields.emplace_back();
        } else {
            fields.back() += byte;
        }
    }
    return fields;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text isn't searched again. An empty `from`
    // would match forever and leaves the text unchanged.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace brisken::strings
