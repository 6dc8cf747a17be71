#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisken::Base64 {

std::string Encode(std::string_view bytes);
// Empty unless the whole text is standard, padded Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace brisken::Base64
