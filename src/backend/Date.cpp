/*
 * Converts between the text form of a date and a count of 100-nanosecond ticks since the first day
 * of year 1. Parsing checks the shape against a pattern first, then the calendar and clock ranges,
 * and last the total.
 */
#include "backend/Date.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace brisken::backend {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, Date::TICKS_PER_SECOND>>;

constexpr chrono::sys_days FIRST_DAY = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days END_DAY = chrono::year{10000} / 1 / 1;

// '0' stands for any digit.
constexpr std::string_view LONGEST_FORM = "0000-00-00T00:00:00.0000000";
constexpr std::size_t FRACTION_POINT = LONGEST_FORM.find('.');

bool Fits(char given, char wanted) {
    return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
}

}  // namespace

Date Date::Now() {
    return {(chrono::time_point_cast<Ticks>(chrono::system_clock::now()) - FIRST_DAY).count()};
}

std::optional<Date> Date::Parse(std::string_view text) {
    if (!text.ends_with('Z')) return std::nullopt;
    text.remove_suffix(1);
    // The pattern's 19 characters before the point are the least, all 27 the most.
    if (text.size() < FRACTION_POINT || text.size() > LONGEST_FORM.size() || text.ends_with('.')) return std::nullopt;
    if (!std::equal(text.begin(), text.end(), LONGEST_FORM.begin(), Fits)) return std::nullopt;

    // The pattern's own tail fills in what is absent: "10:00:00.5" gains "000000", so the fraction
    // reads as 5000000 ticks, half a second.
    const std::string padded = std::string(text).append(LONGEST_FORM.substr(text.size()));
    const auto number = [&](std::size_t at, std::size_t digits) { return std::stoi(padded.substr(at, digits)); };
    const chrono::year_month_day day = chrono::year{number(0, 4)} / number(5, 2) / number(8, 2);
    const chrono::hours hours{number(11, 2)};
    const chrono::minutes minutes{number(14, 2)};
    const chrono::seconds seconds{number(17, 2)};
    if (!day.ok() || hours.count() > 23 || minutes.count() > 59 || seconds.count() > 59) return std::nullopt;

    const Date date{(chrono::sys_days{day} - FIRST_DAY + hours + minutes + seconds + Ticks{number(20, 7)}).count()};
    // Year 0000 passes the calendar check, since chrono has such a year, but gives negative ticks
    // and is refused here.
    return date.IsValid() ? std::optional{date} : std::nullopt;
}

std::string Date::ToText() const {
    // Splitting off whole days leaves a time of day for hh_mm_ss, whose subseconds are ticks,
    // hence the seven digits.
    const auto days = chrono::floor<chrono::days>(Ticks{ticks});
    const chrono::year_month_day day{FIRST_DAY + days};
    const chrono::hh_mm_ss time{Ticks{ticks} - days};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int{day.year()}, unsigned{day.month()},
                       unsigned{day.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

bool Date::IsValid() const {
    return ticks >= 0 && Ticks{ticks} < END_DAY - FIRST_DAY;
}

}  // namespace brisken::backend
