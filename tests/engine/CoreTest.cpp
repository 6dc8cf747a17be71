/*
 * Checks the dates, text helpers and random ranges that need no running engine. Each test stands
 * alone, but the time zone one changes the environment of the whole process and has to put it
 * back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace brisken {
namespace {

TEST(DateTimeTest, ParsesFormatsAndRefusesWhatIsNoDate) {
    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00Z")->Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime().Format("yyyy/MM/dd HH:mm:ss"), "0001/01/01 00:00:00");
    // 2028 is a leap year, so the day after the 28th is still in February.
    EXPECT_EQ(DateTime::Parse("2028/02/28 23:59:59")->AddSeconds(1).Format("yyyyMMdd"), "20280229");
    EXPECT_EQ(DateTime::Parse("2027-01-05")->DayOfWeek(), 2);
    for (const char* text :
         {"", "Z", "2027-02-29", "2027-01-05 10", "2027-01-05T24:00:00", "0000-01-01", "2027-01-05x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ALocalTimeIsStoredAsUniversalTime) {
    const char* zone = getenv("TZ");
    // Copied, because setenv may invalidate the pointer that getenv gave.
    const std::string zoneBefore = zone ? zone : "";
    setenv("TZ", "JST-9", 1);
    tzset();

    const DateTime utc = *DateTime::Parse("2027-01-05T20:00:00Z");
    const int64_t stored = utc.ToLocal().ToBinary();
    // The top bit marks a local time, and the other bits hold the universal ticks. In this zone,
    // nine hours ahead, 20:00 on the 5th reads back as 05 on the 6th.
    EXPECT_EQ(static_cast<uint64_t>(stored), uint64_t{1} << 63 | utc.Ticks());
    EXPECT_EQ(DateTime::FromBinary(stored)->Format("dd HH"), "06 05");
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1));

    zone ? setenv("TZ", zoneBefore.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(StringsTest, CountsCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(strings::Length("ひなたA🏸"), 5);
    EXPECT_EQ(strings::Substring("ひなたA🏸", 2), "たA🏸");
    // A character cut short and an overlong encoding each become one replacement mark, and the z
    // between them survives.
    EXPECT_EQ(strings::Decode("\xE3\x81z\xC0\x80"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(strings::ParseInt(" -12 "), -12);
    for (const char* text : {"", "1x", "1 2", "+-1", "99999999999"}) EXPECT_FALSE(strings::ParseInt(text)) << text;
    EXPECT_FALSE(strings::ParseFloat("nan"));
}

TEST(RandomTest, WholeRangesExcludeTheirTop) {
    RandomStream stream(1);
    std::set<int> seen;
    // The seed is fixed, so each run draws the same 200 numbers.
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(stream.Range(4, 4), 4);
}

}  // namespace
}  // namespace brisken
