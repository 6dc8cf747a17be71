/*
 * Converts text between half-width and full-width characters, and measures or cuts it by a count
 * of one or two bytes per character. The functions decode the text to whole characters first, so a
 * cut never splits one. IsChar2Byte alone decides the count, whatever length the character has in
 * the encoded string.
 */
#include "frame/StringExtension.h"

#include <span>

#include "engine/core/Strings.h"

namespace brisken::StringExtension {
namespace {

// A run of consecutive characters, and what its first one becomes.
struct Run {
    char32_t first, last, converted;
};

constexpr Run EM_CONVERt_TABLE[] = {
    {U'0', U'9', U'０'}, {U'A', U'Z', U'Ａ'}, {U'a', U'z', U'ａ'}, {U' ', U' ', U'\u3000'}};
constexpr Run HALF_CONVERt_TABLE[] = {
    {U'０', U'９', U'0'}, {U'Ａ', U'Ｚ', U'A'}, {U'ａ', U'ｚ', U'a'}, {U'\u3000', U'\u3000', U' '}};

// The space is each table's last row.
std::string Convert(std::string_view text, std::span<const Run> table, bool convertSpace) {
    std::u32string characters = strings::Decode(text);
    // Without convertSpace the last row is left off, so spaces stay as they are.
    for (const Run& run : convertSpace ? table : table.first(table.size() - 1)) {
        for (char32_t& c : characters) {
            // The offset within the run carries over: 'C' is 2 after 'A' and becomes the character
            // 2 after 'Ａ'. No row's results fall in a later row of the same table, so nothing is
            // converted twice.
            if (c >= run.first && c <= run.last) c = run.converted + (c - run.first);
        }
    }
    return strings::Encode(characters);
}

int ByteCountOf(char32_t c) {
    return IsChar2Byte(c) ? 2 : 1;
}

}  // namespace

std::string ConvStrEm(std::string_view text, bool convertSpace) {
    return Convert(text, EM_CONVERt_TABLE, convertSpace);
}

std::string ConvStrHalf(std::string_view text, bool convertSpace) {
    return Convert(text, HALF_CONVERt_TABLE, convertSpace);
}

bool IsChar2Byte(char32_t c) {
    // One byte goes to codes up to 0x80 and to the two listed ranges, the second being the
    // half-width katakana forms with their punctuation. 'A' counts 1 and 'あ' counts 2.
    return !(c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F));
}

bool IsCharHalfKatakana(char32_t c) {
    // Starts later than the range above, so the punctuation from 0xFF61 to 0xFF64 counts one byte
    // but is not katakana here.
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
        // A character that does not fit whole is dropped, so the result may fall short of the
        // limit: "aあ" cut to 2 gives "a". A limit of 0 or less gives an empty string.
        if (byteCount < 0) break;
        kept += c;
    }
    return strings::Encode(kept);
}

std::string SafeSubstringInByte(std::string_view text, int byteCount) {
    // Text that already fits comes back as it was, without being decoded and encoded again.
    return byteCount < GetByteCount(text) ? SubstringInByte(text, byteCount) : std::string(text);
}

}  // namespace brisken::StringExtension
