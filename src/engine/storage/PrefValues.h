#pragma once

#include <map>
#include <string>
#include <variant>

namespace brisken {

using PrefValue = std::variant<int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

}  // namespace brisken
