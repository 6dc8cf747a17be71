/*
 * Runs each backend call as a queue of steps, one at a time. A call stores its arguments,
 * StartChain queues the steps its kind needs, and AccessStart launches the one at the head. Each
 * step reports to AccessEnd, which goes on to the next or, at the first failure, drops the rest.
 * CallbackDataRoutine then holds the result back until the minimum times have passed and hands
 * returnData to the caller. accessFlg is up from the call until just before that callback.
 */
#include "online/client/ZedovNetwork.h"

#include "engine/core/Time.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineAccessDialog.h"

namespace brisken {
namespace {

// In seconds of game time.
constexpr float SHORTEST_CHAIN = 1;
constexpr float FIRST_CHAIN_EXTRA = 1;
constexpr float SHORTEST_PLAIN_PANEL = 3;
constexpr float DEBUG_ERROR_DELAY = 1;

}  // namespace

void ZedovNetwork::OnCreate() {
    LoadAccount();
    myData.platform = DevicePlatform();
    clock.Init();
    LoadBattleHistory();
    OnlineUserData::newAchieveList.clear();
}

void ZedovNetwork::OnPhysicsStep() {
    // The wait is counted only while a chain runs; the clock moves regardless.
    if (accessFlg) accessWaitTime += Time::Delta();
    AdvanceClock();
}

ZedovNetwork::PLATFORM ZedovNetwork::DevicePlatform() {
#if defined(__ANDROID__)
    return PLATFORM::ANDROID;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return PLATFORM::iOS;
#else
    return PLATFORM::OTHER;
#endif
}

void ZedovNetwork::CallTime(CallBackData callback) {
    StartChain(NETWORK_KIND::TIME, std::move(callback));
}

void ZedovNetwork::CallSignUp(std::string userName, int kindPen, int color, int gender, int age, int subject, int club,
                              int address, int tactics, int achieve1, int achieve2, int achieveLink, int noBattle,
                              CallBackData callback) {
    // The assignment replaces the whole record, so members not named here return to their
    // defaults. Designators must follow the order in which UserData declares its members, or this
    // does not compile.
    argData.signUp = {
        .userName = std::move(userName),
        .kindPen = kindPen,
        .color = color,
        .gender = gender,
        .age = age,
        .subject = subject,
        .club = club,
        .address = address,
        .tactics = tactics,
        .achieve1 = achieve1,
        .achieve2 = achieve2,
        .achieveLink = achieveLink,
        .noBattle = noBattle,
    };
    StartChain(NETWORK_KIND::SIGN_UP, std::move(callback));
}

void ZedovNetwork::CallLogin(CallBackData callback) {
    StartChain(NETWORK_KIND::LOGIN, std::move(callback));
}

void ZedovNetwork::CallTakeOver(std::string takeOverId, CallBackData callback) {
    // Kept in a member because the TIME step runs first, and the take-over step starts only after
    // this function has returned.
    argData.takeOver = {std::move(takeOverId)};
    StartChain(NETWORK_KIND::TAKE_OVER, std::move(callback));
}

void ZedovNetwork::CallUpdateUserData(bool editableTimeFlg, CallBackData callback) {
    argData.updateUser = {editableTimeFlg};
    StartChain(NETWORK_KIND::UPDATE_USER_DATA, std::move(callback));
}

void ZedovNetwork::CallFindRivalCompetition(COMPETITION compe, CallBackData callback) {
    argData.findRivalCompetition = {compe};
    StartChain(NETWORK_KIND::FIND_RIVAL_COMPETITION, std::move(callback));
}

void ZedovNetwork::CallFindRival(CallBackData callback) {
    StartChain(NETWORK_KIND::FIND_RIVAL, std::move(callback));
}

void ZedovNetwork::CallBattleResult(BATTLE_RESULT result, CallBackData callback) {
    // Must be set before StartChain, since AccessEnqueue reads it to choose the ranking steps.
    battleResult = result;
    StartChain(NETWORK_KIND::BATTLE_RESULT, std::move(callback));
}

void ZedovNetwork::CallGetProfileRanking(CallBackData callback) {
    StartChain(NETWORK_KIND::GET_PROFILE_RANKING, std::move(callback));
}

void ZedovNetwork::CallGetDailyRanking(bool today, CallBackData callback) {
    argData.getDailyRanking = {today};
    StartChain(NETWORK_KIND::GET_DAILY_RANKING, std::move(callback));
}

void ZedovNetwork::CallbackData() {
    StartRoutine(CallbackDataRoutine());
}

void ZedovNetwork::Retry() {
    // The queue is already empty while a finished result waits for delivery, so a retry then
    // leaves the pending callback alone.
    if (AccessQueue.empty()) return;
    // The head leaves the queue only in AccessEnd, so the interrupted step is still there to be
    // launched again.
    StopAllRoutines();
    AccessStart();
}

void ZedovNetwork::StartChain(NETWORK_KIND kind, CallBackData callback) {
    // A call made while busy issues the head step again; its first run must not advance the queue as well.
    if (accessFlg) StopAllRoutines();
    // Replaces the callback of a chain still running, whose remaining steps stay queued ahead of
    // the new ones: with LOGIN under way, CallTime leaves LOGIN, TIME, and only the new callback
    // is called.
    AccessInit(std::move(callback));
    // Has to be set before AccessStart, which passes it on to the dialog.
    popNaiveAd = kind != NETWORK_KIND::FIND_RIVAL;
    AccessEnqueue(kind);
    AccessStart();
}

void ZedovNetwork::AccessInit(CallBackData callback) {
    callbackData = std::move(callback);
    accessFlg = true;
    // The first chain of the run starts counting at -1, so reaching SHORTEST_CHAIN takes it two
    // seconds instead of one.
    accessWaitTime = std::exchange(firstAccessFlg, false) ? -FIRST_CHAIN_EXTRA : 0;
}

void ZedovNetwork::AccessEnqueue(NETWORK_KIND kind) {
    using enum ACCESS_KIND;
    const auto append = [this](std::initializer_list<ACCESS_KIND> steps) {
        AccessQueue.insert(AccessQueue.end(), steps);
    };
    switch (kind) {
        case NETWORK_KIND::NONE: return;
        case NETWORK_KIND::TIME: return append({TIME});
        case NETWORK_KIND::SIGN_UP: return append({TIME, SIGN_UP});
        case NETWORK_KIND::LOGIN: return append({TIME, LOGIN});
        case NETWORK_KIND::TAKE_OVER: return append({TIME, TAKE_OVER});
        case NETWORK_KIND::UPDATE_USER_DATA: return append({TIME, UPDATE_USER_DATA});
        case NETWORK_KIND::FIND_RIVAL: return append({FIND_RIVAL});
        case NETWORK_KIND::FIND_RIVAL_COMPETITION: return append({TIME, LOGIN, FIND_RIVAL_COMPETITION});
        case NETWORK_KIND::GET_PROFILE_RANKING: return append({GET_PROFILE_RANKING});
        case NETWORK_KIND::GET_DAILY_RANKING: return append({GET_DAILY_RANKING});
        case NETWORK_KIND::BATTLE_RESULT: {
            // A draw counts as one of the day's wins for both.
            const bool isDraw = battleResult == BATTLE_RESULT::DRAW;
            // A win or a loss queues four steps, a draw five, as both daily rankings are then
            // sent.
            append({BATTLE_MY_RESULT, BATTLE_RIVAL_RESULT});
            if (isDraw || battleResult == BATTLE_RESULT::WIN) append({SEND_MY_DAILY_RANKING});
            if (isDraw || battleResult == BATTLE_RESULT::LOSE) append({SEND_RIVAL_DAILY_RANKING});
            return append({SEND_PROFILE_RANKING});
        }
    }
}

void ZedovNetwork::AccessStart() {
    // The queued steps are not launched. The failure goes through AccessEnd, which empties the
    // queue, so the whole chain costs one delay and still reaches its callback.
    if (debugError) {
        StartRoutine(DebugErrorRoutine());
        return;
    }
    // Runs before each step, so the dialog is shown only if it is not up yet; later steps of the
    // chain leave it as it is.
    if (const auto dialog = AccessDialog(); dialog && !dialog->IsShow()) dialog->Show(!popNaiveAd);
    StartAccess();
}

// Every step ends by calling AccessEnd exactly once.
void ZedovNetwork::StartAccess() {
    using enum ACCESS_KIND;
    // Reading the head of an empty deque is undefined. StartChain has just queued a step, and
    // Retry and AccessEnd check first.
    switch (AccessPeek()) {
        case TIME: StartRoutine(TimeAsync()); break;
        case SIGN_UP: StartRoutine(SignUpAsync()); break;
        case LOGIN: StartRoutine(LoginAsync()); break;
        case TAKE_OVER: StartRoutine(TakeOverAsync()); break;
        case UPDATE_USER_DATA: StartRoutine(UpdateUserDataAsync()); break;
        case FIND_RIVAL: StartRoutine(FindRivalAsync()); break;
        case FIND_RIVAL_COMPETITION: StartRoutine(FindRivalCompetitionAsync()); break;
        case BATTLE_MY_RESULT: StartRoutine(BattleMyResultAsync()); break;
        case BATTLE_RIVAL_RESULT: StartRoutine(BattleRivalResultAsync()); break;
        case SEND_PROFILE_RANKING: StartRoutine(SendProfileRankingAsync()); break;
        case GET_PROFILE_RANKING: StartRoutine(GetProfileRankingAsync()); break;
        case SEND_MY_DAILY_RANKING: StartRoutine(SendMyDailyRankingAsync()); break;
        case SEND_RIVAL_DAILY_RANKING: StartRoutine(SendRivalDailyRankingAsync()); break;
        case GET_DAILY_RANKING: StartRoutine(GetDailyRankingAsync()); break;
        // AccessEnqueue queues neither of these; ending with FALSE keeps the rule that each step
        // reports back.
        case BATTLE_WIN:
        case BATTLE_LOSE: AccessEnd(RESULT::FALSE); break;
    }
}

void ZedovNetwork::AccessEnd(RESULT result) {
    returnData.result = result;
    // Any result but SUCCESS drops the remaining steps: if TIME ends with OLD_VERSION, a queued
    // LOGIN does not run and the callback gets OLD_VERSION. The queue may thus be empty below,
    // where pop_front would be undefined.
    if (result != RESULT::SUCCESS) AccessSuspend();
    if (!AccessQueue.empty()) AccessQueue.pop_front();

    if (AccessQueue.empty()) {
        CallbackData();
    } else {
        AccessStart();
    }
}

Routine ZedovNetwork::CallbackDataRoutine() {
    if (accessWaitTime < SHORTEST_CHAIN) co_await Seconds(SHORTEST_CHAIN - accessWaitTime);
    // Looked at after the first wait, so time spent there counts: a showTime of 1.2 leaves 1.8
    // seconds to wait.
    if (const auto dialog = AccessDialog(); dialog && dialog->IsShow() && dialog->showTime < SHORTEST_PLAIN_PANEL) {
        co_await Seconds(SHORTEST_PLAIN_PANEL - dialog->showTime);
    }

    // Lowered before the callback, which may start another chain. With the flag still up,
    // StartChain would take this one as busy and stop its routines, including this one.
    accessFlg = false;
    // The caller's scene may have been left and destroyed in the meantime.
    if (!callbackData.IsStale()) callbackData(returnData);
    // When the callback has started another chain, the dialog stays up for it.
    if (!accessFlg && accessDialog) accessDialog->Hide();
}

Routine ZedovNetwork::DebugErrorRoutine() {
    co_await Seconds(DEBUG_ERROR_DELAY);
    AccessEnd(RESULT::FALSE);
}

// Empty outside the online scene. Another scene may keep a copy of its own, hidden, so the one kept from before counts
// only while it and its ancestors are active.
Ref<OnlineAccessDialog> ZedovNetwork::AccessDialog() {
    if (!accessDialog || !accessDialog->node.IsActive()) accessDialog = FindByType<OnlineAccessDialog>();
    return accessDialog;
}

}  // namespace brisken
