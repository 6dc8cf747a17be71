/*
 * Fills a day's win ranking, opens it scrolled to the player's row, and closes it again. The first
 * Show loads the list and texts and calls the second, which starts the timed chain of OpenPanel
 * and Opened; Hide leads to Closed, which destroys the node. showOkFlg admits one opening,
 * deleteOkFlg admits a close once the panel is open, and closing blocks a second one. The other
 * day is not loaded here: SwitchDay asks the ranking page for it.
 */
#include "online/screens/OnlineDailyRanking.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/OnlineRankingUser.h"
#include "online/screens/OnlineSetRanking.h"

namespace brisken {
namespace {

constexpr float FRAME_TO_PANEL = 0.3f;
constexpr float SCALE_TIME = 0.2f;
constexpr float CLOSE_WAIT = 0.3f;
constexpr float DAY_BUTTON_WAIT = 0.8f;
constexpr float DECELERATION_RATE = 0.135f;
constexpr float ROW_HEIGHT = 80;  // content y = ROW_HEIGHT x rank shows that rank's row at the top
constexpr char TODAY_HEADING[] = "font_today_win_num";
constexpr char YESTERDAY_HEADING[] = "font_yesterday_win_num";

}  // namespace

void OnlineDailyRanking::Show(bool toDay, std::vector<UserData> value) {
    if (imageDialog) imageDialog->color = DialogColor[toDay ? 0 : 1];
    add = toDay ? 0 : 1;
    if (titleText) titleText->SetPicture(toDay ? TODAY_HEADING : YESTERDAY_HEADING);
    if (yesterdayBt) yesterdayBt.SetActive(toDay);
    if (todayBt) todayBt.SetActive(!toDay);

    userList = std::move(value);
    if (onlineSetRanking) onlineSetRanking->SetData(userList);

    // Ranks count from 1, so a match at index 4 gives rank 5. An empty id is never compared, or it
    // would match a user whose id is empty too.
    myNum = -1;
    const std::string& myId = ZedovNetwork::Instance()->myData.userId;
    for (int i = 0; i < std::ssize(userList); ++i) {
        if (!myId.empty() && userList[i].userId == myId) myNum = i + 1;
    }

    Show(add, FRAME_TO_PANEL);

    if (onlineSetRanking) {
        onlineSetRanking->max = static_cast<int>(userList.size());
        // The list makes its rows now, so that it takes the content's resting place as its start before the
        // content moves to the player's row; its own start step then finds it set up.
        if (scrollRect) scrollRect->OnStart();
        onlineSetRanking->OnPostSetupItems();
    }

    const DateTime day = ZedovNetwork::Instance()->GetClock().AddDays(-add);
    if (dayText) dayText->SetText(fmt::format("{}年{}月{}日", day.Year(), day.Month(), day.Day()));

    // The text is settled first, because myNum then serves as the row to scroll to: a player
    // outside the ranking gets 1, and the list opens on the first rank.
    if (myNum < 0) {
        if (numText) numText->SetText("あなたの順位：ランク外");
        myNum = 1;
    } else if (numText) {
        numText->SetText(fmt::format("あなたの順位：{}位", myNum));
    }

    if (onlineSetRanking) {
        const Node content = onlineSetRanking->node;
        // Rank 5 puts the content at y = 400.
        const Vec3 at = content.LocalPosition();
        content.SetLocalPosition({at.x, ROW_HEIGHT * static_cast<float>(myNum), at.z});
    }
    if (scrollRect && scrollRect->scrollView) scrollRect->scrollView->decelerationRate = DECELERATION_RATE;
}

// Called with 0.3 s, the panel starts to widen at 0.3 s and may be closed from 0.5 s; the day
// buttons answer after 0.8 s.
void OnlineDailyRanking::Show(int _add, float time) {
    if (!showOkFlg) return;
    if (Frame) Frame.SetActive(true);
    add = _add;
    deleteOkFlg = false;
    showOkFlg = false;
    updateInterval = DAY_BUTTON_WAIT;
    CallAfter(time, {this, &OnlineDailyRanking::OpenPanel});
}

void OnlineDailyRanking::OpenPanel() {
    if (dialog) {
        // The width alone grows. It is set to 0 before the panel is activated, so that the panel
        // does not flash up at full size.
        const Vec3 scale = dialog.LocalScale();
        dialog.SetLocalScale({0, scale.y, scale.z});
        Tween::ScaleTo(dialog, {X = 1.f, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
        dialog.SetActive(true);
    }
    CallAfter(SCALE_TIME, {this, &OnlineDailyRanking::Opened});
}

void OnlineDailyRanking::Opened() {
    deleteOkFlg = true;
}

bool OnlineDailyRanking::IsUserBusy() const {
    return user && !user->showOkFlg;
}

void OnlineDailyRanking::Hide() {
    // The card stands over the dialog, and the back key that reaches the dialog closes the card first.
    if (IsUserBusy()) {
        user->ClickHide();
        return;
    }
    if (!deleteOkFlg || closing) return;
    closing = true;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    if (dialog) Tween::ScaleTo(dialog, {X = 0.f, TIME = SCALE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    if (Frame) Frame.SetActive(false);
    if (user) user->Hide();
    if (scrollRect && scrollRect->scrollView) scrollRect->scrollView->StopMovement();
    // The wait outlasts the 0.2 s of the narrowing, so the panel is out of sight before it is
    // switched off and destroyed.
    CallAfter(CLOSE_WAIT, {this, &OnlineDailyRanking::Closed});
}

void OnlineDailyRanking::Closed() {
    if (dialog) dialog.SetActive(false);
    showOkFlg = true;
    node.Destroy();
}

void OnlineDailyRanking::ShowUser(int index, int number) {
    if (!user || index < 0 || index >= std::ssize(userList)) return;
    user->Show(userList[index], number);
}

void OnlineDailyRanking::ClickToDayDaily() {
    SwitchDay(true);
}

void OnlineDailyRanking::ClickYesterdayDaily() {
    SwitchDay(false);
}

void OnlineDailyRanking::SwitchDay(bool toDay) {
    if (updateInterval > 0 || IsUserBusy() || closing || !onlineRanking) return;
    // The request takes no argument, so the day is set on the page before it.
    onlineRanking->toDayFlg = toDay;
    onlineRanking->GetDairyRanking();
}

void OnlineDailyRanking::OnUpdate() {
    if (updateInterval > 0) updateInterval = std::max(0.f, updateInterval - Time::Delta());
    // The list reads the finger wherever it is, so a drag on the card would move the list behind it.
    if (scrollRect && scrollRect->scrollView) {
        ScrollManager& scroll = *scrollRect->scrollView;
        const bool isFree = !IsUserBusy();
        // This leaves the whole method: code added below would run just in the frames where the
        // card's state changes.
        if (scroll.IsEnabled() == isFree) return;
        if (!isFree) scroll.StopMovement();
        scroll.SetEnabled(isFree);
    }
}

}  // namespace brisken
