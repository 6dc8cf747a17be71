#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// The tags that a Text understands. Anything else between angle brackets is shown as it stands.
namespace brisken::markup {

struct Character {
    char32_t code;
    std::optional<Color> color;
    std::optional<float> fontSize;
    bool isLiteral = false;  // written by a player
};

std::vector<Character> Parse(std::string_view text, bool literal);
std::string Escape(std::string_view text);

}  // namespace brisken::markup
