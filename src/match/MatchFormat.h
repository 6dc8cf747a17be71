#pragma once

#include <string>

namespace brisken {

// The games and points that the current match is played to, in words.
std::string MatchFormatText();

}  // namespace brisken
