#include "engine/core/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace brisken {
namespace {

// A fault that differs from frame to frame must not fill the memory.
constexpr size_t MAX_FAULTS = 200;

// fmt::print would throw when standard error is closed or full.
void Print(std::string_view level, std::string_view line) {
    std::fputs(fmt::format("{}: {}\n", level, line).c_str(), stderr);
}

}  // namespace

void Log::Info(std::string_view line) {
    if (Exists() && Get().enabled) Print("info", line);
}

void Log::Warning(std::string_view line) {
    if (Exists() && Get().enabled) Print("warning", line);
}

void Log::Error(std::string_view line) {
    if (Exists() && Get().enabled) Print("error", line);
}

void Log::SetEnabled(bool enabled) {
    Get().enabled = enabled;
}

void Log::Fault(std::string_view what) {
    if (Exists()) {
        std::vector<std::string>& faults = Get().faults;
        if (faults.size() >= MAX_FAULTS || std::ranges::find(faults, what) != faults.end()) return;
        faults.emplace_back(what);
    }
    Print("fault", what);
}

std::vector<std::string> Log::TakeFaults() {
    return std::exchange(Get().faults, {});
}

}  // namespace brisken
