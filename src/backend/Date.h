#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisken::backend {

// A moment in the years 1 to 9999. The backend's own dates are UTC; a client's are stored as they come.
struct Date {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;  // since 0001-01-01 00:00

    static Date Now();

    // The text form is "2027-01-05T10:00:00.0000000Z"; when reading, the fraction may be shorter or absent.
    static std::optional<Date> Parse(std::string_view text);
    std::string ToText() const;

    bool IsValid() const;
    auto operator<=>(const Date&) const = default;
};

}  // namespace brisken::backend
