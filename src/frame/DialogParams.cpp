#include "frame/DialogParams.h"

#include <fmt/format.h>

namespace brisken {

auto DialogKeys::MessageKey::operator=(const std::vector<std::string>& lines) const -> Setting {
    return {fmt::format("{}", fmt::join(lines, "\n"))};
}

}  // namespace brisken
