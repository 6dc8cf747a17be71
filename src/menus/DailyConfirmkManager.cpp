/*
 * Decides whether a new day has begun since the last grant, and records a new one. IsDayPasses
 * loads the stored uptime and time into fields and compares them with the present; DataUpdate
 * works on from those same fields. An uptime below the stored one is taken as a restart, and then
 * the clock is consulted too.
 */
#include "menus/DailyConfirmkManager.h"

#include <fmt/core.h>

#include "data/PrefsAccess.h"
#include "data/PrefsDate.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "platform/Uptime.h"

namespace brisken {
namespace {

constexpr char DATE_PATTERN[] = "yyyy/MM/dd HH:mm:ss";

constexpr TimeSpan Milliseconds(int64_t count) {
    return {count * (TimeSpan::TICKS_PER_SECOND / 1000)};
}

}  // namespace

bool DailyConfirmkManager::IsDayPasses() {
    // A missing, unreadable or negative value counts as 0.
    const int stored = std::max(strings::ParseInt(Prefs::GetString(PREF_OPERATION_TIME)).value_or(0), 0);
    mOperationTimeOld = Milliseconds(stored);
    LoadStandardTime();
    Trace(fmt::format("保存された端末稼働時間 = {}", stored));
    Trace("保存された基準時間 = " + mStandardTime.Format(DATE_PATTERN));

    // Returns before mOperationTime is set. DataUpdate does not need it in this case, as it tests
    // the same flag.
    if (!Prefs::GetFlag(PREF_FIRST_START)) {
        Trace("初回起動なので無条件で引ける");
        return true;
    }
    mOperationTime = Milliseconds(GetOperationTime());
    return HasRestarted() ? IsDayPassesSinceRestart() : IsDayPassesByUptime();
}

bool DailyConfirmkManager::IsDayPassesSinceRestart() const {
    // The grant came before the restart, so a full day of uptime since then is enough without the
    // clock.
    if (mOperationTime.Days() >= 1) {
        Trace("端末がリセットされてから２４時間が経過した");
        return true;
    }
    if ((Time::Now() - mStandardTime).Days() >= 1) {
        Trace("前回引いた日から１日が経過した");
        return true;
    }
    return false;
}

// The last grant counts as made at the end of its hour.
bool DailyConfirmkManager::IsDayPassesByUptime() {
    mCheckTimeSpan = mOperationTime - mOperationTimeOld;
    const int hour = mStandardTime.Hour();
    Trace(fmt::format("前回引いた時刻 = {}", hour));
    Trace(fmt::format("経過時間 = {}", mCheckTimeSpan.TotalHours()));
    Trace(fmt::format("今回引いた時刻 = {}", hour + mCheckTimeSpan.TotalHours()));

    // A grant at any minute past 15 counts as 16:00, so 8 hours of uptime bring the sum to 24 and
    // pass.
    if (mCheckTimeSpan + Milliseconds(HOUR_CONVERT_MILLISECONDS * (hour + 1)) < Milliseconds(TIME_ON_THE_DAY))
        return false;
    Trace("日付が変わったので引く");
    return true;
}

void DailyConfirmkManager::DataUpdate() {
    SaveOperationTime(GetOperationTime());
    if (!Prefs::GetFlag(PREF_FIRST_START)) {
        Prefs::Store(PREF_FIRST_START, 1);
        SaveStandardTime(Time::Now());
        return;
    }
    // Without a restart the new time is the old one plus the uptime between: 10:00 and 29 hours
    // give 15:00 the next day. The clock is not asked.
    mCheckTime = HasRestarted() ? Time::Now() : mStandardTime + (mOperationTime - mOperationTimeOld);
    Trace("引いた時刻 = " + mCheckTime.Format(DATE_PATTERN));
    SaveStandardTime(mCheckTime);
}

DateTime DailyConfirmkManager::GetStandardTime() const {
    return Prefs::GetDate(PREF_STANDARD_TIME, Time::Now());
}

// It wraps after about 24.8 days, which then reads as a restart.
int DailyConfirmkManager::GetOperationTime() const {
    if (DEBUG && DEBUG_OPERATION_TIME != -1) return DEBUG_OPERATION_TIME;
    // The mask keeps the low 31 bits, so the result fits an int and is not negative.
    return static_cast<int>(UptimeMilliseconds() & std::numeric_limits<int>::max());
}

// DataUpdate ends with this in both branches, so Prefs::Save comes after the uptime and the flag
// are stored.
void DailyConfirmkManager::SaveStandardTime(DateTime time) {
    Prefs::SetDate(PREF_STANDARD_TIME, time);
    Prefs::Save();
}

void DailyConfirmkManager::SaveOperationTime(int milliseconds) {
    Prefs::Store(PREF_OPERATION_TIME, std::to_string(milliseconds));
    Trace(fmt::format("経過時間保存 : {}", milliseconds));
}

void DailyConfirmkManager::Trace(const std::string& line) const {
    if (DEBUG) Log::Info(line);
}

}  // namespace brisken
