/*
 * Runs the monthly login calendar, from asking for the time to paying, stamping and closing.
 * OnStart sends the request and CallbackTime decides whether a stamp is due; OpenListDialog then
 * pays and starts a chain of tweens and delayed calls that ends in the award dialog. The stamp
 * count and last date are kept in Prefs, while saveGetPoint carries the amount from the payment to
 * the dialog and the video reward. When there is nothing to show, callBackEndProcess runs at once;
 * otherwise it runs when the calendar has closed.
 */
#include "menus/title/RoginBonus.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/PlacementExtensions.h"
#include "online/client/ZedovNetwork.h"
#include "platform/Platform.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"

namespace brisken {
namespace {

struct Bonus {
    int point;
    Color color;
};

constexpr Color GREEN{0.1f, 0.61f, 0.16f}, BLUE{0.29f, 0.34f, 0.9f}, RED{0.93f, 0.2f, 0.07f};

// clang-format off
constexpr Bonus bonusPointList[RoginBonus::CELL_MAX_NUM] = {
    {500, BLUE},  {100, GREEN}, {100, GREEN}, {100, GREEN}, {500, RED},
    {100, GREEN}, {300, BLUE},  {100, GREEN}, {100, GREEN}, {1000, RED},
    {100, GREEN}, {100, GREEN}, {300, BLUE},  {100, GREEN}, {1500, RED},
    {100, GREEN}, {100, GREEN}, {100, GREEN}, {300, BLUE},  {2000, RED},
    {100, GREEN}, {100, GREEN}, {100, GREEN}, {100, GREEN}, {3000, RED},
};
// clang-format on

constexpr Vec3 COLLAPSED{0, 0, 1};
// All counted from the opening: the list has unfolded after 0.4 + 0.4 = 0.8 seconds and the stamp
// appears at 2. It takes 0.2 to land, so the award dialog opens at about 2.7 and can be closed
// from about 3.7.
constexpr float STAMP_DELAY = 2, POINT_DIALOG_DELAY = 0.5f, POINT_DIALOG_HOLD = 1;
constexpr float CLOSE_TIME = 0.2f;
constexpr Vec2 DOUBLED_FRAME_SIZE{600, 300};
constexpr float DOUBLED_LINE_Y = 35;

// A number of stamps and not an index: 0 means none yet, and the award for count n is entry n - 1.
int GetRoginCount() {
    return Prefs::GetIntInRange(RoginBonus::DEFINE_ROGIN_COUNT, 0, RoginBonus::CELL_MAX_NUM);
}

void SetRoginCount(int count) {
    Prefs::SetInt(RoginBonus::DEFINE_ROGIN_COUNT, count);
}

// Has no upper limit of its own; CallbackTime has already turned away a full calendar.
void AddRoginCount() {
    SetRoginCount(GetRoginCount() + 1);
}

int GetLastRoginYear() {
    return Prefs::GetInt(RoginBonus::DEFINE_ROGIN_BONUS_YEAR);
}

int GetLastRoginMonth() {
    return Prefs::GetInt(RoginBonus::DEFINE_ROGIN_BONUS_MONTH);
}

int GetLastRoginDay() {
    return Prefs::GetInt(RoginBonus::DEFINE_ROGIN_BONUS_DAY);
}

void SetLastRoginYear(int year) {
    Prefs::SetInt(RoginBonus::DEFINE_ROGIN_BONUS_YEAR, year);
}

void SetLastRoginMonth(int month) {
    Prefs::SetInt(RoginBonus::DEFINE_ROGIN_BONUS_MONTH, month);
}

void SetLastRoginDay(int day) {
    Prefs::SetInt(RoginBonus::DEFINE_ROGIN_BONUS_DAY, day);
}

void SetDate(DateTime date) {
    SetLastRoginYear(date.Year());
    SetLastRoginMonth(date.Month());
    SetLastRoginDay(date.Day());
}

// No real date has year 0, so after this the stored date matches nothing until SetDate runs.
void RecetRoginData() {
    SetRoginCount(0);
    SetLastRoginYear(0);
    SetLastRoginMonth(0);
    SetLastRoginDay(0);
    Log::Info("reset");
}

// Also starts the calendar afresh when the month has changed.
bool CheckRoginToday(DateTime today) {
    if (GetLastRoginYear() == today.Year() && GetLastRoginMonth() == today.Month())
        return GetLastRoginDay() == today.Day();
    // Not a pure check: after 20 stamps in January, the first call in February sets the count back
    // to 0, and that day's bonus makes it 1.
    RecetRoginData();
    return false;
}

void ApplyHouseAdSettings(const ReturnData::ServerData& server) {
    const Ref<HouseAdManager> ads = HouseAdManager::Instance();
    ads->showRecommendAppNo = server.appNum;
    ads->showRecommendTextNo = server.appTextNum;
    ads->showRecommendNativeNo = server.nativeNum;
    ads->SetShowAppData(server.showAppData);
    ads->SetShowNativeData(server.showNativeData);
}

void ShowVideoFailure() {
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "通信に失敗しました", DM::SHOW_BACK_FADE = true});
}

}  // namespace

void RoginBonus::SetCallBackEndProcess(Action action) {
    // Clearing first makes the new action replace the earlier ones instead of joining them.
    ResetCallBackEndProcess();
    AddCallBackEndProcess(std::move(action));
}

void RoginBonus::SetCallBackOpenDialog(Action action) {
    ResetCallBackOpenDialog();
    AddCallBackOpenDialog(std::move(action));
}

void RoginBonus::OnStart() {
    // The tweens that open the dialogs grow them from this zero scale to 1.
    listDialog.SetLocalScale(COLLAPSED);
    getPointDialog.SetLocalScale(COLLAPSED);
    for (const Node& part : {dialogBack, getPointDialog, getPointFade}) part.SetActive(false);
    lockCloseFade.SetActive(true);

    // Offline, the bonus ends here without storing a date, so it can still be collected later the
    // same day.
    if (!Platform::IsReachable()) {
        callBackEndProcess();
        return;
    }
    waitCover.SetActive(true);
    ZedovNetwork::Instance()->CallTime({this, &RoginBonus::CallbackTime});
}

void RoginBonus::OnEnable() {
    // The exchange empties lateReply before the reply is handled, so enabling the node again
    // doesn't handle it twice.
    if (lateReply) CallbackTime(*std::exchange(lateReply, {}));
}

void RoginBonus::OnDisable() {
    CancelAllCalls();
}

void RoginBonus::CallbackTime(ReturnData data) {
    // The reply can arrive while the node is inactive. It is then kept for OnEnable, and nothing
    // is paid or shown until the node is back.
    if (!node.IsActive()) {
        lateReply = std::move(data);
        return;
    }
    waitCover.SetActive(false);
    // A failed request stores nothing either, so the day's bonus isn't lost.
    if (data.result == ReturnData::RESULT::FALSE) {
        callBackEndProcess();
        return;
    }
    // Comes before the date check, so the settings are also applied on days without a bonus.
    ApplyHouseAdSettings(data.serverData);

    const DateTime today = ZedovNetwork::Instance()->GetClock();
    // The order matters: CheckRoginToday may reset the count. With all 25 stamps from last month,
    // reading the count first would refuse the first bonus of the new month.
    if (CheckRoginToday(today) || GetRoginCount() >= CELL_MAX_NUM) {
        callBackEndProcess();
        return;
    }
    // From here on the day counts as used, and another check on the same date ends without a
    // bonus.
    SetDate(today);
    OpenListDialog(today.Month());
    callBackOpenDialog();
}

void RoginBonus::OpenListDialog(int month) {
    listDialog.SetActive(true);
    dialogBack.SetActive(true);
    Tween::ScaleTo(listDialog, {X = 1.f, Y = 1.f, TIME = 0.4f, DELAY = 0.4f, EASE_TYPE = Ease::easeOutBounce});
    // Must come before CreateCellObj, which reads the raised count to find today's cell.
    GiveRoginBonus();
    monthSprite->SetPicture(fmt::format("rogin_{}", month));
    CreateCellObj();
}

void RoginBonus::GiveRoginBonus() {
    AddRoginCount();
    const int count = GetRoginCount();
    // The count has just been raised, so it is at least 1. The fifth login reads entry 4, which is
    // 500 points.
    saveGetPoint = bonusPointList[count - 1].point;
    // Paid before any animation, so leaving the calendar early doesn't cost the player the points.
    GameSaveData::AddHavePoint(saveGetPoint);
    Log::Info(fmt::format("login: {}", count));
    Log::Info(fmt::format("point:{}", saveGetPoint));
}

void RoginBonus::CreateCellObj() {
    // On the fifth login today is 4: cells 4 to 24 get an amount and cells 0 to 4 a check mark.
    // Today's cell gets both, because the amount shows until the stamp lands on it. Entries of
    // cellText before today aren't filled.
    const int today = GetRoginCount() - 1;
    for (int cell = today; cell < CELL_MAX_NUM; ++cell) {
        const Ref<Text> text = cellText[cell] = PlaceInCell(POINT_TEXT_TEMPLATE, cell, -1).Get<Text>();
        text->node.SetLocalScale({POINT_TEXT_SCALE, POINT_TEXT_SCALE, 1});
        text->SetText(fmt::format("{}P", bonusPointList[cell].point));
        text->SetColor(bonusPointList[cell].color);
    }
    for (int cell = 0; cell <= today; ++cell)
        checkSprite[cell] = PlaceInCell(CHECK_MARK_TEMPLATE, cell, -2).Get<Sprite>();
    AnimationObject(today);
}

// Works in the coordinates of cellParentObj. A lower z is nearer, so marks at -2 lie over amounts
// at -1.
Node RoginBonus::PlaceInCell(const char* name, int cell, float z) {
    const Node object = Instantiate(name, cellParentObj);
    const Vec2 center = Vec2(cellBaseAnchor.LocalPosition()) + CellOffset(cell);
    object.SetLocalPosition({center.x, center.y - POINT_OFFSET, z});
    return object;
}

void RoginBonus::AnimationObject(int cell) {
    // Today's mark is already in place but hidden until its stamp animation; the earlier ones show
    // at once.
    checkSprite[cell]->node.SetActive(false);
    StartRoutine(DelayAnimationCheckMark(STAMP_DELAY, cell));
}

Routine RoginBonus::DelayAnimationCheckMark(float delay, int cell) {
    co_await Seconds(delay);
    const Node mark = checkSprite[cell]->node;
    mark.SetActive(true);
    // Starts at five times its size and shrinks to 1, which gives the look of a stamp coming down.
    mark.SetLocalScale({5, 5, 1});
    Tween::ScaleTo(mark, {X = 1.f, Y = 1.f, TIME = 0.2f, EASE_TYPE = Ease::easeOutBack,
                          CALL_END_METHOD = {this, &RoginBonus::CompleteCheckMarkAnim}});
    // Takes the mark's x and y but leaves the effect's own depth unchanged.
    SetPositionX(checkEffect->node, mark.Position().x);
    SetPositionY(checkEffect->node, mark.Position().y);
    cellText[cell]->node.SetActive(false);
    AudioManager::Instance()->SePlay(Se::SE_OBJ_CONTACT_HEAVY);
}

void RoginBonus::CompleteCheckMarkAnim() {
    checkEffect->Play();
    CallAfter(POINT_DIALOG_DELAY, {this, &RoginBonus::DelayBonusGetDialog});
}

void RoginBonus::DelayBonusGetDialog() {
    getPointText->SetText(fmt::format("{}P", saveGetPoint));
    getPointFade.SetActive(true);
    getPointDialog.SetActive(true);
    Tween::ScaleTo(getPointDialog, {X = 1.f, Y = 1.f, TIME = 0.4f, EASE_TYPE = Ease::easeOutBounce});
    // The calendar may be closed from now on. The award dialog gets its own flag a second later,
    // so a tap in that first second doesn't dismiss it.
    isCanClose = true;
    lockCloseFade.SetActive(false);
    CallAfter(POINT_DIALOG_HOLD, {this, &RoginBonus::DelayGetDialogTouchFlg});
    AudioManager::Instance()->SePlay(Se::ONLINE_WIN);
}

void RoginBonus::DelayGetDialogTouchFlg() {
    isCanCloseGetPointDialog = true;
}

void RoginBonus::ClickVideoAdButton() {
    if (Platform::IsReachable() && AdManager::Instance()->IsCanPlayVideoAds()) {
        AdManager::Instance()->PlayVideoAds({this, &RoginBonus::CallBackCompleteVideoAd}, true);
    } else {
        ShowVideoFailure();
    }
}

void RoginBonus::CallBackCompleteVideoAd(bool success) {
    if (!success) {
        ShowVideoFailure();
        return;
    }
    // The single amount was paid when the calendar opened, so adding it once more doubles it: 300
    // becomes 600, which is what the text shows.
    GameSaveData::AddHavePoint(saveGetPoint);
    getPointText->SetText(fmt::format("<color=#FF5050FF>{}P</color>", 2 * saveGetPoint));
    // Makes two lines, the amount 35 above the middle and the info text 35 below it.
    SetLocalPositionY(getPointText->node, DOUBLED_LINE_Y);
    SetLocalPositionY(getPointInfo, -DOUBLED_LINE_Y);

    // Without its touch area, a tap on the frame reaches the fade behind it, which closes the dialog.
    const Node frame = getPointDialog.FindChild("Frame");
    frame.Get<Sprite>()->size = DOUBLED_FRAME_SIZE;
    frame.Get<TouchArea>()->SetEnabled(false);
    // With the video button gone, the reward can't be doubled again.
    for (const Node& part : {videoAdButton, videoAdInfoText, videoAdInfoExText, getPointCloseBtn})
        part.SetActive(false);
    isWatchedVideoAd = true;
}

void RoginBonus::ClickCloseGetPointDialog() {
    // Clears the flag while testing it, so a second tap during the tween doesn't start another
    // close.
    if (!std::exchange(isCanCloseGetPointDialog, false)) return;
    Tween::ScaleTo(getPointDialog, {X = 0.f, Y = 0.f, TIME = CLOSE_TIME, EASE_TYPE = Ease::easeOutQuad,
                                    CALL_END_METHOD = {this, &RoginBonus::CompleteClosePointGetDialog}});
    PlayButtonSound();
}

void RoginBonus::CompleteClosePointGetDialog() {
    getPointFade.SetActive(false);
    getPointDialog.SetActive(false);
    // After a video the calendar goes away together with the award. Without one it stays up until
    // CloseListDialog.
    if (isWatchedVideoAd) CompleteCloseDialog();
}

void RoginBonus::CloseListDialog() {
    // Guarded in the same way; taps before the award dialog has opened are ignored too.
    if (!std::exchange(isCanClose, false)) return;
    Tween::ScaleTo(listDialog, {X = 0.f, Y = 0.f, TIME = CLOSE_TIME, EASE_TYPE = Ease::linear,
                                CALL_END_METHOD = {this, &RoginBonus::CompleteCloseDialog}});
    PlayButtonSound();
}

// Both ways of closing meet here, so callBackEndProcess runs after the calendar is hidden.
void RoginBonus::CompleteCloseDialog() {
    listDialog.SetActive(false);
    dialogBack.SetActive(false);
    callBackEndProcess();
}

}  // namespace brisken
