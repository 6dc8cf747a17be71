#pragma once

#include <string>
#include <string_view>

namespace brisken::StringExtension {

// Between ASCII digits, letters and the space, and their full-width forms. Punctuation stays.
std::string ConvStrEm(std::string_view text, bool convertSpace = true);
std::string ConvStrHalf(std::string_view text, bool convertSpace = true);

// Bytes are counted as Shift_JIS would: two for a full-width character.
bool IsChar2Byte(char32_t c);
bool IsCharHalfKatakana(char32_t c);
int GetByteCount(std::string_view text);
std::string SubstringInByte(std::string_view text, int byteCount);
std::string SafeSubstringInByte(std::string_view text, int byteCount);

}  // namespace brisken::StringExtension
