#include "frame/StringExtension.h"

#include "engine/core/Strings.h"

namespace brisken::StringExtension {
namespace {

constexpr char32_t FULL_WIDTH_SHIFT = U'０' - U'0';
constexpr char32_t FULL_WIDTH_SPACE = 0x3000;

bool IsAlphanumeric(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int ByteCountOf(char32_t c) {
    return IsChar2Byte(c) ? 2 : 1;
}

}  // namespace

std::string ConvStrEm(std::string_view text, bool convertSpace) {
    std::u32string characters = strings::Decode(text);
    for (char32_t& c : characters) {
        if (IsAlphanumeric(c)) c += FULL_WIDTH_SHIFT;
        if (c == ' ' && convertSpace) c = FULL_WIDTH_SPACE;
    }
    return strings::Encode(characters);
}

std::string ConvStrHalf(std::string_view text, bool convertSpace) {
    std::u32string characters = strings::Decode(text);
    for (char32_t& c : characters) {
        if (IsAlphanumeric(c - FULL_WIDTH_SHIFT)) c -= FULL_WIDTH_SHIFT;
        if (c == FULL_WIDTH_SPACE && convertSpace) c = ' ';
    }
    return strings::Encode(characters);
}

bool IsChar2Byte(char32_t c) {
    return !(c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F));
}

bool IsCharHalfKatakana(char32_t c) {
    return c >= 0xFF65 && c <= 0xFF9F;
}

int GetByteCount(std::string_view text) {
    int count = 0;
    for (const char32_t c : strings::Decode(text)) count += ByteCountOf(c);
    return count;
}

std::string SubstringInByte(std::string_view text, int byteCount) {
    std::u32string kept;
    for (const char32_t c : strings::Decode(text)) {
        byteCount -= ByteCountOf(c);
        if (byteCount < 0) break;
        kept += c;
    }
    return strings::Encode(kept);
}

std::string SafeSubstringInByte(std::string_view text, int byteCount) {
    return byteCount < GetByteCount(text) ? SubstringInByte(text, byteCount) : std::string(text);
}

}  // namespace brisken::StringExtension
