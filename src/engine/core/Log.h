#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace brisken {

// Development notes on standard error, and the record of faults.
class Log : public Service<Log> {
public:
    // Silent unless enabled.
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void SetEnabled(bool enabled);

    // A mistake of ours that the game survives: an empty handle followed, a missing asset, a position that is not
    // finite. Each different one is printed once, whatever the switch says, and makes tests fail.
    static void Fault(std::string_view what);
    static std::vector<std::string> TakeFaults();

private:
    bool enabled = false;
    std::vector<std::string> faults;
};

}  // namespace brisken
