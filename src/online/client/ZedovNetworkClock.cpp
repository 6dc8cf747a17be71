/*
 * Runs the game's time and stamina recovery on the server's clock instead of the device's.
 * TimeAsync checks the server's status record, saves it to get a fresh timestamp and hands that to
 * StartClock, which the battle results also call after their saves. AdvanceClock then carries
 * clockTime forward by locally elapsed time. The stamina methods measure against clockTime:
 * StaminaHeal counts what is due and StaminaHealed books it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "online/client/ZedovNetwork.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

constexpr char HEAL_TIME_FORM[] = "yyyy/MM/dd HH:mm:ss";

// Stepping back a whole day also crosses months: on 1 May with today false, MonthToString gives
// April and DayToString gives 30.
DateTime DayOf(DateTime dateTime, bool today) {
    return today ? dateTime : dateTime.AddDays(-1);
}

}  // namespace

// Fields not named here return to their defaults, and clockTime holds the device's time until
// StartClock replaces it.
void ZedovNetwork::Clock::Init() {
    *this = {.clockTime = Time::Now()};
}

Routine ZedovNetwork::TimeAsync() {
    if (!Platform::IsReachable()) co_return AccessEnd(RESULT::FALSE);

    const auto query = backend::Query("ServerData").Limit(1);
    auto found = co_await Platform::Backend().Find(query);
    if (!found || found->empty() || !ReadServerData(found->front())) co_return AccessEnd(RESULT::FALSE);

    ReturnData::ServerData& serverData = returnData.serverData;
    // Checked before the stored status, so an outdated client gets OLD_VERSION even while the
    // server is stopped.
    if (serverData.version > NETWORK_VERSION) {
        serverData.status = SERVER_STATUS::OLD;
        co_return AccessEnd(RESULT::OLD_VERSION);
    }
    if (serverData.status == SERVER_STATUS::STOP) co_return AccessEnd(RESULT::SERVER_STOP);
    // A notice is there to be read once; a stop is not.
    const bool isRead = readServerMessage && *readServerMessage == serverData.message;
    if (serverData.status == SERVER_STATUS::INFO && !isRead) co_return AccessEnd(RESULT::SERVER_INFO);

    // A save is stamped with the server's time, which is all this one is for.
    BackendObject& server = found->front();
    server.Set("field", 0);
    const bool saved = co_await Platform::Backend().Save(server);
    if (!saved) co_return AccessEnd(RESULT::FALSE);

    StartClock(server);
    // Both this and the pruning below need the time that StartClock has just set.
    tournamentType = GameSaveData::CheckNeedTournamentOpponent(GetClock());
    PruneBattleHistory();
    AccessEnd(RESULT::SUCCESS);
}

// False when a key is missing.
bool ZedovNetwork::ReadServerData(const BackendObject& server) {
    const std::string prefix = DevicePlatform() == PLATFORM::iOS ? "iOS_" : "android_";
    ReturnData::ServerData& data = returnData.serverData;
    data.Init();
    int status = 0;
    // Reading stops at the first missing key, and TimeAsync then fails without looking at the
    // status.
    const bool isWhole = server.Read(prefix + "version", data.version) &&
                         server.Read(prefix + "message", data.message) && server.Read(prefix + "status", status) &&
                         server.Read("appNum", data.appNum) && server.Read("appTextNum", data.appTextNum) &&
                         server.Read("nativeNum", data.nativeNum) && server.Read("showAppData", data.showAppData) &&
                         server.Read("showNativeData", data.showNativeData);
    data.status = static_cast<SERVER_STATUS>(status);
    return isWhole;
}

void ZedovNetwork::StartClock(const BackendObject& saved) {
    // A save at 20:00 on 1 May in the backend's time becomes 05:00 on 2 May, with debugAddHour at
    // 0.
    serverTime = (saved.UpdateDate() + JAPAN_TIME_OFFSET).AddHours(debugAddHour);
    clock.clockTime = clock.startClockTime = serverTime;
    clock.startClockFlg = true;
    clock.startRealTime = static_cast<float>(Time::Elapsed());
    StaminaDown();
}

void ZedovNetwork::AdvanceClock() {
    if (!clock.startClockFlg) return;
    // Computed from the fixed start and not step by step, so rounding does not add up: a start of
    // 12:00:00 at 100 elapsed seconds gives 12:00:30 at 130.
    clock.clockTime = clock.startClockTime.AddSeconds(static_cast<float>(Time::Elapsed()) - clock.startRealTime);
}

std::string ZedovNetwork::DateToString(DateTime dateTime, bool today) {
    return DayOf(dateTime, today).Format("yyyy/MM/dd");
}

std::string ZedovNetwork::MonthToString(DateTime dateTime, bool today) {
    return DayOf(dateTime, today).Format("yyyy/MM");
}

int ZedovNetwork::DayToString(DateTime dateTime, bool today) {
    return DayOf(dateTime, today).Day();
}

// The zero date-time stands for a stamina clock that is not running.
void ZedovNetwork::SaveStartHealTime(DateTime time) {
    Prefs::SetString(DEFINE_START_HEAL_TIME, time.Format(HEAL_TIME_FORM));
}

void ZedovNetwork::StaminaDown() {
    Clock::StaminaClock& stamina = clock.staminaClock;
    stamina.startHealFlg = true;
    // Text that does not parse is treated like the zero time, and recovery then starts from the
    // current clock.
    stamina.startHealTime = DateTime::Parse(Prefs::GetString(DEFINE_START_HEAL_TIME)).value_or(DateTime());
    if (stamina.startHealTime == DateTime()) {
        stamina.startHealTime = clock.clockTime;
        SaveStartHealTime(stamina.startHealTime);
    }
}

int ZedovNetwork::StaminaHeal() const {
    const Clock::StaminaClock& stamina = clock.staminaClock;
    if (!stamina.startHealFlg) return 0;
    // Only whole spans count: if a span were 10 minutes, 25 minutes would give 2. A start later
    // than the clock gives 0.
    return std::max(0, static_cast<int>((clock.clockTime - stamina.startHealTime).ticks / stamina.healTimeSpan.ticks));
}

void ZedovNetwork::StaminaHealed(int heal, bool maxFlg) {
    Clock::StaminaClock& stamina = clock.staminaClock;
    if (!stamina.startHealFlg) return;
    // Moves the start by the healed spans alone, so the remainder still counts: in the case of 25
    // minutes with 2 healed, 5 minutes carry over.
    stamina.startHealTime = stamina.startHealTime + TimeSpan{stamina.healTimeSpan.ticks * heal};
    stamina.startHealFlg = !maxFlg;
    SaveStartHealTime(maxFlg ? DateTime() : stamina.startHealTime);
}

std::string ZedovNetwork::StaminaWaitingTime() const {
    const Clock::StaminaClock& stamina = clock.staminaClock;
    // Due heals should be booked first, because past a full span this difference drops below zero.
    // A stopped clock shows 00:00.
    const TimeSpan left =
        stamina.startHealFlg ? stamina.healTimeSpan - (clock.clockTime - stamina.startHealTime) : TimeSpan{};
    return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void ZedovNetwork::ReadServerMessage(std::string message) {
    readServerMessage = std::move(message);
}

}  // namespace brisken
