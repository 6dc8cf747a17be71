/*
 * Tests when a new day counts as passed, measured by the device's uptime and, after a restart,
 * also by the clock. GrantAt sets a known starting point, and PassesAt then asks again at another
 * uptime.
 */
#include "menus/DailyConfirmkManager.h"

#include "data/PrefsDate.h"
#include "engine/core/Time.h"
#include "menus/MenuTest.h"

namespace brisken {
namespace {

using Daily = DailyConfirmkManager;

class DailyConfirmkManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        daily = Node::Create("Daily").Add<Daily>();
        daily->DEBUG = true;
    }

    void GrantAt(DateTime time, double uptimeHours) {
        // Without the first-start key the day counts as passed at once, which lets DataUpdate
        // record the uptime. The date is overwritten last, because the update stores its own.
        Prefs::DeleteKey(Daily::PREF_FIRST_START);
        EXPECT_TRUE(PassesAt(uptimeHours));
        daily->DataUpdate();
        Prefs::SetDate(Daily::PREF_STANDARD_TIME, time);
    }

    bool PassesAt(double uptimeHours) {
        daily->DEBUG_OPERATION_TIME = static_cast<int>(uptimeHours * Daily::HOUR_CONVERT_MILLISECONDS);
        return daily->IsDayPasses();
    }

    Ref<Daily> daily;
};

TEST_F(DailyConfirmkManagerTest, GoesByUptimeWhateverTheClockSays) {
    const DateTime longAgo = *DateTime::FromParts(2020, 6, 1, 10, 30, 0, DateTime::Kind::Local);
    GrantAt(longAgo, 100);
    // From 100 hours, 12.9 more are too few and 13 are enough. The stored time then moves on by
    // those 13 hours and does not jump to the clock.
    EXPECT_FALSE(PassesAt(112.9));
    EXPECT_TRUE(PassesAt(113));
    daily->DataUpdate();
    EXPECT_EQ(daily->GetStandardTime(), longAgo.AddHours(13));
}

TEST_F(DailyConfirmkManagerTest, AfterARestartTakesAWholeDayOfEitherKind) {
    GrantAt(Time::Now().AddHours(-23), 100);
    // An uptime below the stored 100 means the device was restarted. Then 24 hours of uptime or 24
    // on the clock will do.
    EXPECT_FALSE(PassesAt(23));
    EXPECT_TRUE(PassesAt(24));
    GrantAt(Time::Now().AddHours(-24), 100);
    EXPECT_TRUE(PassesAt(1));
}

TEST_F(DailyConfirmkManagerTest, DamagedValuesReadAsTheirDefaults) {
    GrantAt(Time::Now(), 100);
    Prefs::SetString(Daily::PREF_OPERATION_TIME, "-5");
    Prefs::SetString(Daily::PREF_STANDARD_TIME, "9223372036854775807");
    EXPECT_EQ(daily->GetStandardTime(), Time::Now());
    EXPECT_TRUE(PassesAt(24));
}

}  // namespace
}  // namespace brisken
