#pragma once

#include "engine/core/DateTime.h"
#include "frame/SingletonCustom.h"

namespace brisken {

// A once-a-day check that setting the device's clock cannot cheat: it measures by the device's uptime, and trusts the
// clock only after a restart. No screen uses it; the login bonus goes by the server's clock.
class DailyConfirmkManager : public SingletonCustom<DailyConfirmkManager> {
public:
    static constexpr int TIME_ON_THE_DAY = 86400000, HOUR_CONVERT_MILLISECONDS = 3600000;
    static constexpr int RESTART_LIMIT = 300000;
    static constexpr char PREF_STANDARD_TIME[] = "PREF_STANDARD_TIME";    // of the last grant
    static constexpr char PREF_OPERATION_TIME[] = "PREF_OPERATION_TIME";  // the uptime then
    static constexpr char PREF_FIRST_START[] = "PREF_FIRST_START";

    bool DEBUG = false;
    int DEBUG_OPERATION_TIME = -1;  // with DEBUG, stands in for the uptime

    bool IsDayPasses();
    // Records a grant. IsDayPasses must come first.
    void DataUpdate();
    DateTime GetStandardTime() const;

private:
    int GetOperationTime() const;
    bool HasRestarted() const { return mOperationTime < mOperationTimeOld; }
    bool IsDayPassesSinceRestart() const;
    bool IsDayPassesByUptime();
    void LoadStandardTime() { mStandardTime = GetStandardTime(); }
    void SaveStandardTime(DateTime time);
    void SaveOperationTime(int milliseconds);
    void Trace(const std::string& line) const;

    TimeSpan mOperationTime, mOperationTimeOld, mCheckTimeSpan;
    DateTime mStandardTime, mCheckTime;
};

}  // namespace brisken
