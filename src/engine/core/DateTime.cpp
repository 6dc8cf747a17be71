/*
 * Turns a tick count into calendar fields and back, parses and formats it, packs it with its kind
 * into 64 bits, and moves it between universal and local time. The constructor clamps the ticks,
 * and the rest relies on it: they are never negative, so plain division by TICKS_PER_DAY gives the
 * day and the remainder the time of day. std::chrono does the calendar work once the day count is
 * moved from year 1 to 1970.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Strings.h"

namespace brisken {
namespace {

constexpr int64_t TICKS_PER_DAY = TimeSpan::TICKS_PER_SECOND * 86400;
// 719162 days.
constexpr int64_t UNIX_EPOCH_DAYS = DateTime::UNIX_EPOCH_TICKS / TICKS_PER_DAY;

constexpr int KIND_SHIFT = 62;
// MAX_TICKS is below 2^62, so the ticks never reach into the two bits of the kind.
constexpr uint64_t TICKS_MASK = (uint64_t{1} << KIND_SHIFT) - 1;
constexpr uint64_t UTC_BIT = uint64_t{1} << KIND_SHIFT;
constexpr uint64_t LOCAL_BIT = uint64_t{2} << KIND_SHIFT;

std::chrono::year_month_day CalendarDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TICKS_PER_DAY - UNIX_EPOCH_DAYS));
}

int64_t LocalOffsetAt(int64_t utcTicks) {
    const time_t seconds = (utcTicks - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
    tm local{};
    // Should the conversion fail, local time is taken to equal universal time.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND : 0;
}

}  // namespace

DateTime::DateTime(int64_t ticks, Kind kind) : ticks(std::clamp<int64_t>(ticks, 0, MAX_TICKS)), kind(kind) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(year) / month / day;
    // Day 30 of February passes the range test above and is turned away here.
    if (!date.ok()) return std::nullopt;

    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UNIX_EPOCH_DAYS;
    return DateTime(days * TICKS_PER_DAY + (hour * 3600 + minute * 60 + second) * TimeSpan::TICKS_PER_SECOND, kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool isUtc = text.ends_with('Z');
    const std::string fields(text.substr(0, text.size() - isUtc));

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // The first %n stores 10 for "2027-01-05", the second the length with a full time. A time cut
    // short, as in "2027-01-05 10:00", leaves 10 against 16 characters and is refused.
    std::sscanf(fields.c_str(), "%4d%*1[-/]%2d%*1[-/]%2d%n%*1[ T]%2d:%2d:%2d%n", &year, &month, &day, &consumed, &hour,
                &minute, &second, &consumed);
    if (static_cast<size_t>(consumed) != fields.size()) return std::nullopt;
    return FromParts(year, month, day, hour, minute, second, isUtc ? Kind::Utc : Kind::Unspecified);
}

int64_t DateTime::ToBinary() const {
    if (kind == Kind::Local) return static_cast<int64_t>(ToUniversal().ticks | LOCAL_BIT);
    return static_cast<int64_t>(ticks | (kind == Kind::Utc ? UTC_BIT : 0));
}

std::optional<DateTime> DateTime::FromBinary(int64_t bits) {
    const auto ticks = static_cast<int64_t>(bits & TICKS_MASK);
    if (ticks > MAX_TICKS) return std::nullopt;
    // Stored ticks of a local time are universal, so the zone in force when reading decides the
    // hour.
    if (bits & LOCAL_BIT) return DateTime(ticks, Kind::Utc).ToLocal();
    return DateTime(ticks, bits & UTC_BIT ? Kind::Utc : Kind::Unspecified);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

// 1 January of year 1 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks / TICKS_PER_DAY + 1) % 7);
}

TimeSpan DateTime::TimeOfDay() const {
    return {ticks % TICKS_PER_DAY};
}

// Unspecified counts as local. Where clocks go from +1 to +2 at 01:00 universal time, local 01:30
// that day first finds +2, which points to 23:30 the day before; the offset there is +1, giving
// the right 00:30.
DateTime DateTime::ToUniversal() const {
    if (kind == Kind::Utc) return *this;
    // The offset belongs to the universal moment, which is only known roughly at first.
    return DateTime(ticks - LocalOffsetAt(ticks - LocalOffsetAt(ticks)), Kind::Utc);
}

// Unspecified counts as universal here, unlike in ToUniversal.
DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime(ticks + LocalOffsetAt(ticks), Kind::Local);
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // The name's length is the width, so year 27 becomes 0027. Values are digits alone and cannot
    // be mistaken for a later field.
    for (const auto& [name, value] : fields)
        text = strings::Replace(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

}  // namespace brisken
