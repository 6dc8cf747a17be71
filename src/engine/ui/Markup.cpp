/*
 * Splits a text into characters that each carry the colour and size in force at their place. Parse
 * decodes to code points, hands what stands between brackets to OpenTags, and keeps the brackets
 * as ordinary characters when that refuses. Escape wraps a text in two marks that Parse obeys and
 * drops, so that tags inside it stay text.
 */
#include "engine/ui/Markup.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace brisken::markup {
namespace {

// Two code points that Unicode sets aside for a program's own use enclose an escaped text.
constexpr char32_t LITERAL_BEGIN = 0xFDD0, LITERAL_END = 0xFDD1;
// The window includes the closing bracket, so a tag has at most 19 code points; a colour with
// eight digits takes 15.
constexpr size_t MAX_TAG_LENGTH = 20;

// Colours and sizes have a stack each, so the two kinds may overlap without being nested.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;

    // Takes what stands between the brackets; false when that is no tag.
    bool Apply(std::string_view tag);
};

std::optional<Color> ParseColor(std::string_view digits) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    if (digits.size() == 6) return Color::Hex(value);
    // FF000080 gives the colour FF0000 with an alpha of 128 / 255.
    if (digits.size() == 8) return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
    return {};
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

bool OpenTags::Apply(std::string_view tag) {
    constexpr std::string_view COLOR = "color=#", SIZE = "size=";
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with(COLOR)) return Open(colors, ParseColor(tag.substr(COLOR.size())));
    if (!tag.starts_with(SIZE)) return false;
    const std::optional<float> size = strings::ParseFloat(tag.substr(SIZE.size()));
    // A missing size compares as not above 0, so a number that fails to parse is refused here too.
    return size > 0 && Open(sizes, size);
}

}  // namespace

std::vector<Character> Parse(std::string_view text, bool literal) {
    const std::u32string codes = strings::Decode(text);
    std::vector<Character> characters;
    OpenTags open;
    bool isEscaped = false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (code == LITERAL_BEGIN || code == LITERAL_END) {
            isEscaped = code == LITERAL_BEGIN;
            continue;
        }
        if (code == '<' && !literal && !isEscaped) {
            const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, MAX_TAG_LENGTH);
            const size_t length = rest.find('>');
            if (length != rest.npos && open.Apply(strings::Encode(rest.substr(0, length)))) {
                // For <size=30> the length is 7, which moves i by 8 onto the closing bracket; the
                // loop then steps past it.
                i += length + 1;
                continue;
            }
        }
        characters.push_back({code, Innermost(open.colors), Innermost(open.sizes), literal || isEscaped});
    }
    return characters;
}

std::string Escape(std::string_view text) {
    std::u32string codes = strings::Decode(text);
    // A mark left inside would end the escaped stretch early, and the tags after it would count
    // again.
    std::erase_if(codes, [](char32_t code) { return code == LITERAL_BEGIN || code == LITERAL_END; });
    return strings::Encode(LITERAL_BEGIN + codes + LITERAL_END);
}

}  // namespace brisken::markup
