/*
 * Runs the ranking page. Show parks the groups off screen, and half a second later SlideIn brings
 * them in and requests the rankings, whose answer fills the three charts. The daily ranking goes
 * through two requests in a row before its dialog is made. Requests are not started while the
 * network is busy, and updateInterval holds back the reload and the daily ranking for a moment
 * after a load.
 */
#include "online/screens/OnlineRanking.h"

#include "data/PrefsAccess.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/GroupSlide.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineChart.h"
#include "online/screens/OnlineDailyRanking.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/Scene_Online.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"

namespace brisken {
namespace {

using FAILED_TYPE = OnlineAccessFailedDialog::FAILED_TYPE;
using KIND = ZedovNetwork::RANKING_KIND;

// Where the groups wait off screen; they rest at (0, 0), the privacy button at PRIVACY_AT.
constexpr Vec2 TEXT_START{0, 600}, ADDRESS_START{0, 600}, CLUB_START{0, -1000}, SUBJECT_START{0, -1000};
constexpr Vec2 BUTTON_START{0, -300};
constexpr Vec2 PRIVACY_AT{258.8f, 508.9f}, PRIVACY_START{258.8f, 1108.9f};
constexpr float SLIDE_IN_DELAY = 0.5f;
constexpr float INTERVAL_AFTER_LOAD = 1.5f;
constexpr float RETURN_TIME = 0.5f;

bool IsBusy() {
    return ZedovNetwork::Instance()->GetAccessFlg();
}

// A move still running would carry the group away from its new place, so it is stopped first. The
// depth is passed in, since the positions here are flat.
void Place(Node group, Vec2 at, float z) {
    if (!group) return;
    Tween::Stop(group, Tween::Kind::Move);
    group.SetLocalPosition({at.x, at.y, z});
}

using group_slide::Slide;

bool OpenedForRankingAlone() {
    return Prefs::GetInt(Scene_Online::DEFINE_OPEN_RANKING) != 0;
}

}  // namespace

std::string OnlineRanking::PrivacyPolicyLink() {
    const std::string& link = Platform::GetSettings().privacyPolicyUrl;
    return link.empty() ? Assets::Path(PRIVACY_POLICY_FILE) : link;
}

void OnlineRanking::Show() {
    // Drops a slide still pending from an earlier Show, which would otherwise run as well and too
    // early for this one.
    CancelCall({this, &OnlineRanking::SlideIn});
    sceneOnline->ShowPage(Frame);
    Frame.SetActive(true);
    for (const Node& group : {textFrame, addressFrame}) Place(group, TEXT_START, group ? group.LocalPosition().z : 0);
    for (const Node& group : {clubFrame, subjectFrame}) Place(group, CLUB_START, group ? group.LocalPosition().z : 0);
    if (buttonFrame) Place(buttonFrame, BUTTON_START, buttonFrame.LocalPosition().z);
    if (privacyPolicyButton) Place(privacyPolicyButton, PRIVACY_START, textFrame.LocalPosition().z);
    // Clears the old charts, so the page slides in without them until RankingCallback shows new
    // ones.
    for (const Ref<OnlineChart>& chart : {addressChart, clubChart, subjectChart}) chart->Delete();
    CallAfter(SLIDE_IN_DELAY, {this, &OnlineRanking::SlideIn});
    // The old state has to be saved before the next line replaces it.
    sceneOnline->StateTypeBefore = sceneOnline->StateType;
    sceneOnline->StateType = Scene_Online::STATE_TYPE::RANKING;
}

void OnlineRanking::SlideIn() {
    for (const Node& group : {textFrame, addressFrame, clubFrame, subjectFrame, buttonFrame}) Slide(group, {});
    Slide(privacyPolicyButton, PRIVACY_AT);
    // Asked for only now, so a page hidden within the first half second sends no request.
    GetRanking();
}

// Cancelling comes first: a pending SlideIn would pull the groups back in and start a request for
// a page being closed.
void OnlineRanking::Hide(float time) {
    CancelCall({this, &OnlineRanking::SlideIn});
    Slide(textFrame, TEXT_START);
    Slide(addressFrame, ADDRESS_START);
    Slide(clubFrame, CLUB_START);
    Slide(subjectFrame, SUBJECT_START);
    Slide(buttonFrame, BUTTON_START);
    Slide(privacyPolicyButton, PRIVACY_START);
    sceneOnline->HidePage(Frame, time);
}

bool OnlineRanking::IsActive() const {
    return Frame && Frame.IsActiveSelf();
}

// Goes by the children of dailyParent, under which DailyCallback makes the dialog, not by the
// onlineDailyRanking reference.
bool OnlineRanking::IsActiveDailyRanking() const {
    return dailyParent && dailyParent.ChildCount() > 0;
}

void OnlineRanking::CloseDailyRanking() {
    if (onlineDailyRanking) onlineDailyRanking->Hide();
}

void OnlineRanking::GetRanking() {
    if (IsBusy()) return;
    ZedovNetwork::Instance()->CallGetProfileRanking({this, &OnlineRanking::RankingCallback});
    sceneOnline->accessDialog->Show(false);
}

// Opened from the title, the scene may not have logged in, and the lobby would open on a record never filled: a
// failure then leads back to the title, as leaving the page does.
void OnlineRanking::RankingCallback(ReturnData data) {
    sceneOnline->accessDialog->Hide();
    const bool alone = OpenedForRankingAlone();
    if (!sceneOnline->CheckResult(data, alone ? FAILED_TYPE::TITLE : FAILED_TYPE::NONE)) {
        // Opened from the lobby, only these two results lead back there; after other failures the
        // page stays open.
        if (!alone && (data.result == ReturnData::RESULT::FALSE || data.result == ReturnData::RESULT::NOT_FOUND))
            sceneOnline->ToMain(RETURN_TIME);
        return;
    }
    addressChart->Show(KIND::ADDRESS, data.profileRanking);
    clubChart->Show(KIND::CLUB, data.profileRanking);
    subjectChart->Show(KIND::SUBJECT, data.profileRanking);
    // Set only after a successful load, so a failure does not start a new wait before the reload.
    updateInterval = INTERVAL_AFTER_LOAD;

    // The help opens by itself once, after the first rankings that load, and the stored flag
    // prevents it from then on.
    if (Prefs::GetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING) == 0) {
        sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_RANKING);
        Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING, 1);
    }
}

// Refused without notice while busy or waiting. Otherwise a dialog still open is asked to close
// before the new list is requested.
void OnlineRanking::GetDairyRanking() {
    if (IsBusy() || updateInterval > 0) return;
    if (onlineDailyRanking) onlineDailyRanking->Hide();
    ZedovNetwork::Instance()->CallGetDailyRanking(toDayFlg, {this, &OnlineRanking::DailyFirstCallback});
    sceneOnline->accessDialog->Show(false);
}

// The list is asked for twice, and only the second answer is shown.
void OnlineRanking::DailyFirstCallback(ReturnData data) {
    // On success the access dialog stays up, covering the second request as well; only a failure
    // hides it here.
    if (!sceneOnline->CheckResult(data, FAILED_TYPE::NONE)) {
        sceneOnline->accessDialog->Hide();
        return;
    }
    ZedovNetwork::Instance()->CallGetDailyRanking(toDayFlg, {this, &OnlineRanking::DailyCallback});
}

void OnlineRanking::DailyCallback(ReturnData data) {
    sceneOnline->accessDialog->Hide();
    if (!sceneOnline->CheckResult(data, FAILED_TYPE::NONE)) return;
    // The dialog is made only once the list has arrived, so a failed request leaves none behind.
    const Node made = Instantiate(DailyRanking, dailyParent);
    made.SetLocalPosition(math::ZERO);
    onlineDailyRanking = made.GetInChildren<OnlineDailyRanking>(true);
    if (!onlineDailyRanking) return;
    onlineDailyRanking->onlineRanking = this;
    onlineDailyRanking->Show(toDayFlg, data.dailyRanking.rankArray);
}

void OnlineRanking::ClickGetDairyRanking() {
    // The sound comes before the checks, here and in the other click handlers, so a refused press
    // is still heard.
    PlayButtonSound();
    toDayFlg = true;
    GetDairyRanking();
}

void OnlineRanking::ClickGetRanking() {
    PlayButtonSound();
    if (IsBusy() || updateInterval > 0) return;
    GetRanking();
}

void OnlineRanking::ClickReturn() {
    PlayButtonSound();
    // The page cannot be left while a request is running, so its answer finds the page still open.
    if (IsBusy()) return;
    if (OpenedForRankingAlone()) {
        sceneOnline->ToTitle();
    } else {
        sceneOnline->ToMain(RETURN_TIME);
    }
}

void OnlineRanking::ClickPrivacyPolicy() {
    PlayButtonSound();
    if (IsBusy()) return;
    const std::string link = PrivacyPolicyLink();
    // The same test that PrivacyPolicyLink makes: with no link set, the string is a path in the
    // installed files and needs OpenFile instead of OpenUrl.
    if (Platform::GetSettings().privacyPolicyUrl.empty()) {
        Platform::Links().OpenFile(link);
    } else {
        Platform::OpenUrl(link);
    }
}

void OnlineRanking::OnUpdate() {
    // Stops at exactly 0, which is what the checks for a value above 0 take as ready.
    if (updateInterval > 0) updateInterval = std::max(0.f, updateInterval - Time::Delta());
}

}  // namespace brisken
