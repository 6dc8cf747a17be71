#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisken {

struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TICKS_PER_SECOND)}; }
    static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of "2 days 3:04:05"; all negative for a negative span.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 86400); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A moment in the years 1 to 9999, as 100 ns ticks since 1 January of year 1. Comparisons ignore the kind, and
// arithmetic stops at the ends of the range. The present comes from Time::Now().
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    DateTime() = default;
    explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified);

    // Empty when there is no such date.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             Kind kind = Kind::Unspecified);
    // "2027-01-05", "2027/01/05 10:00:00" or "2027-01-05T10:00:00Z"; the Z makes it Utc.
    static std::optional<DateTime> Parse(std::string_view text);

    // Ticks in the low 62 bits and the kind in the top two. A local time is stored as universal time.
    int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(int64_t bits);

    int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;  // Sunday is 0
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime ToUniversal() const;
    DateTime ToLocal() const;

    // Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string Format(std::string_view pattern) const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks, kind); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace brisken
