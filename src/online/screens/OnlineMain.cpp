/*
 * Runs the lobby page from its showing to its leaving. Show picks one of three ways in, by the
 * stored battle flag and the page before: login and upload after a battle, a plain login, or no
 * login at all. Login answers in LoginCallback, which after a battle sends the result on to
 * ResultCallback. StateType ties the steps together: the callbacks branch on it, and the buttons
 * act only while it is NONE and no request is under way. The cards are filled from the scene's
 * copies of the records, so a copy has to come before its card.
 */
#include "online/screens/OnlineMain.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/GroupSlide.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlinePointDialog.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/OnlineUser.h"
#include "online/screens/Scene_Online.h"

namespace brisken {
namespace {

// Where the groups wait off screen; they rest at (0, 0).
constexpr Vec2 JAPAN_START{0, 660}, RIVAL_START{0, 550}, MY_START{0, -800}, BUTTON_START{0, -300};
constexpr Vec2 PEN_ANCHOR_LOBBY{-260, -45};
constexpr float SLIDE_IN_DELAY = 0.5f, SLIDE_IN_AFTER_LOGIN = 0.3f;
constexpr float PULSE_SCALE = 1.1f, PULSE_TIME = 0.35f;
constexpr float REMAINING_SCALE = 27, NO_REMAINING_SCALE = 22;

using group_slide::Place;
using group_slide::Slide;

// A new day makes a new key, so nothing has to reset the count.
std::string DayKey() {
    return OnlineMain::DEFINE_BATTLE_NUM + ZedovNetwork::DateToString(ZedovNetwork::Instance()->GetClock(), true);
}

void PlayMenuMusic() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Music that is already playing is left alone, so that coming back from another page does not
    // start it over.
    if (audio->IsBgmPlaying(Bgm::ONLINE_MENU)) return;
    audio->BgmStop();
    audio->BgmPlay(Bgm::ONLINE_MENU, true, 0, GameDataParams::BGM_VOLUME);
}

// The lobby's own copy of a record; the client's stays as the backend sent it.
void CopyRecord(const UserData& from, OnlineUserData& to) {
    to.name = from.userName;
    to.gender = from.gender;
    to.age = from.age;
    to.subject = from.subject;
    to.club = from.club;
    to.address = from.address;
    to.kindPen = from.kindPen;
    to.penColor = from.color;
    to.win = from.battleWin;
    to.lose = from.battleLose;
    to.draw = from.battleDraw;
    to.tactics = from.tactics;
    to.achieve1 = from.achieve1;
    to.achieve2 = from.achieve2;
    to.achieveLink = from.achieveLink;
}

// The pen is an argument of its own, not read from data.kindPen, because SetRivalData may replace
// a number that is out of range.
void Fill(OnlineUser& card, const OnlineUserData& data, int pen) {
    card.SetAchieve(data.achieve1, data.achieve2, data.achieveLink);
    card.SetName(data.name);
    card.SetGender(data.gender);
    card.SetAge(data.age);
    card.SetSubject(data.subject);
    card.SetClub(data.club);
    card.SetAddrress(data.address);
    card.SetBattle(data.win, data.lose, data.draw);
    card.SetClubPen(pen, data.penColor);
    card.SetTactics(data.tactics);
    card.Commit();
}

}  // namespace

void OnlineMain::CopyRecord(bool rival) {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    if (rival) {
        // The qualifier is needed: inside this method the plain name finds the member, which hides
        // the free function.
        brisken::CopyRecord(network->rivalData, *sceneOnline->rivalData);
    } else {
        brisken::CopyRecord(network->myData, *sceneOnline->myData);
        // Copied for the player alone; the shared helper leaves it out.
        sceneOnline->myData->noBattle = network->myData.noBattle;
    }
}

void OnlineMain::Show() {
    // A Hide shortly before may still have its Deactivate pending, which would switch the page off
    // again after it is shown.
    CancelCall({this, &OnlineMain::Deactivate});
    Frame.SetActive(true);
    PlayMenuMusic();
    if (japan) japan->DefaultPos();
    Place(japanFrame, JAPAN_START);
    Place(rivalUserFrame, RIVAL_START);
    Place(myUserFrame, MY_START);
    Place(buttonFrame, BUTTON_START);
    if (myUser && myUser->selectPenAnchor) {
        const Node anchor = myUser->selectPenAnchor;
        // The reveal moves this anchor to its own place, so every showing puts it back; the depth
        // is kept.
        anchor.SetLocalPosition({PEN_ANCHOR_LOBBY.x, PEN_ANCHOR_LOBBY.y, anchor.LocalPosition().z});
    }
    // The order matters: the old page must be saved before MAIN overwrites it. If it was MAIN
    // already, no other page came before, and the second branch below logs the player in.
    sceneOnline->StateTypeBefore = sceneOnline->StateType;
    sceneOnline->StateType = Scene_Online::STATE_TYPE::MAIN;
    // The rival's card stays hidden until SearchCallback has a record to fill it with.
    if (rivalUser) rivalUser->node.SetActive(false);

    // HandOver stores 1 as it leaves for a battle, so 1 means that the player is coming back from
    // one.
    if (Prefs::GetInt(DEFINE_BATTLE) == 1) {
        StateType = STATE_TYPE::BATTLE_END;
        sceneOnline->accessDialog->Show(false);
        sceneOnline->battleDialog->ShowFrame();
        Login();
    } else if (sceneOnline->StateTypeBefore == Scene_Online::STATE_TYPE::MAIN) {
        StateType = STATE_TYPE::WIN_CHECK;
        sceneOnline->accessDialog->Show(false);
        Login();
    } else {
        // Back from another page of the same visit: the record is already loaded, so the card is
        // filled at once without a login.
        StateType = STATE_TYPE::NONE;
        SetMyData();
        CheckAchieve(false);
        ShowNewAchieveMark();
        SlideIn(SLIDE_IN_DELAY);
        FirstHelp();
    }
    // Whichever way was taken, the flag is used up, so that the next showing is not mistaken for a
    // return from battle.
    Prefs::Store(DEFINE_BATTLE, 0);
}

// The empty vector is the resting place (0, 0); all four groups share the delay and so arrive
// together.
void OnlineMain::SlideIn(float delay) {
    Slide(japanFrame, {}, delay);
    Slide(rivalUserFrame, {}, delay);
    Slide(myUserFrame, {}, delay);
    Slide(buttonFrame, {}, delay);
}

void OnlineMain::ShowNewAchieveMark() {
    if (newAchieveIcon) newAchieveIcon.SetActive(OnlineUserData::CheckNewAchieve());
}

void OnlineMain::FirstHelp() {
    // The stored flag limits this help to a single showing, across visits too.
    if (Prefs::GetInt(Scene_Online::DEFINE_FIRST_HELP_MAIN) != 0) return;
    sceneOnline->helpDialog->Show(OnlineHelpDialog::DIALOG_TYPE::HELP_MAIN);
    Prefs::Store(Scene_Online::DEFINE_FIRST_HELP_MAIN, 1);
}

// The outcome dialog hands over to the win-count rewards only as it closes, but its points and baseline are saved as
// it opens: a game closed in between leaves a reached reward that no later summary would bring. So a login that has
// no summary to show asks for them itself.
void OnlineMain::GrantReachedRewards() {
    const Ref<OnlineBattleDialog> outcome = sceneOnline->battleDialog;
    // With either dialog open the rewards are already on screen or will follow when the outcome
    // closes, so asking here would bring them twice.
    if (!outcome || outcome->IsShowDialog()) return;
    const Ref<OnlineRewardManager> rewards = outcome->mRewardManager;
    if (!rewards || rewards->mRewardDialog.IsActiveSelf()) return;
    rewards->ShowRewardDialog();
}

void OnlineMain::Hide(float time) {
    Slide(japanFrame, JAPAN_START);
    Slide(rivalUserFrame, RIVAL_START);
    Slide(myUserFrame, MY_START);
    Slide(buttonFrame, BUTTON_START);
    // A second Hide restarts the wait instead of leaving two calls pending. The frame stays active
    // for the given time so that the groups can be seen sliding out.
    CancelCall({this, &OnlineMain::Deactivate});
    CallAfter(time, {this, &OnlineMain::Deactivate});
}

void OnlineMain::Deactivate() {
    Frame.SetActive(false);
}

bool OnlineMain::IsActive() const {
    return Frame && Frame.IsActiveSelf();
}

// True as soon as SearchCallback has accepted a rival, even while the cursor is still on its way.
bool OnlineMain::IsEndFindRival() const {
    return StateType == STATE_TYPE::APPEAR_RIVAL;
}

void OnlineMain::Login() {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    // While another request runs this one is dropped, and LoginCallback is not called on its
    // account.
    if (network->GetAccessFlg()) return;
    network->CallLogin({this, &OnlineMain::LoginCallback});
    sceneOnline->accessDialog->Show(false);
}

// Only a real login goes on: a status that ends the chain early leaves the client's record unread, and copying,
// storing or paying it would spread an empty or stale record.
void OnlineMain::LoginCallback(ReturnData data) {
    if (!sceneOnline->CheckResult(data, Scene_Online::FAILED_TYPE::TITLE)) {
        sceneOnline->accessDialog->Hide();
        // The way back from a battle put the outcome's backdrop up; the visit starts again with no battle to show,
        // and a backdrop left standing would take every touch of the lobby.
        if (StateType == STATE_TYPE::BATTLE_END) sceneOnline->battleDialog->Hide();
        return;
    }
    // After a battle the upload follows at once, so the access panel stays up until ResultCallback
    // takes it down.
    if (StateType != STATE_TYPE::BATTLE_END && StateType != STATE_TYPE::RANKING) sceneOnline->accessDialog->Hide();
    CopyRecord(false);
    Prefs::SetInt(DEFINE_BATTLE, 0);

    const bool openRanking = Prefs::GetInt(OnlineFlags::DEFINE_OPEN_RANKING) == 1;
    if (StateType == STATE_TYPE::BATTLE_END) {
        const int result = Prefs::GetInt(DEFINE_BATTLE_RESULT, 0);
        // Stored 0 is a win, 1 a loss and any other number a draw. ResultCallback reads the same
        // number to choose its dialog, so the two mappings must stay alike.
        const auto sent = result == 0   ? ZedovNetwork::BATTLE_RESULT::WIN
                          : result == 1 ? ZedovNetwork::BATTLE_RESULT::LOSE
                                        : ZedovNetwork::BATTLE_RESULT::DRAW;
        ZedovNetwork::Instance()->CallBattleResult(sent, {this, &OnlineMain::ResultCallback});
    } else if (!openRanking) {
        OnlineUserData& record = *sceneOnline->myData;
        // A player with neither title chosen gets one that fits the win count. Only the lobby's
        // copy changes, and it does so before SetMyData, so that the card shows it.
        if (record.achieve1 == 0 && record.achieve2 == 0) {
            record.achieve1 = OnlineUserData::CheckDefaultAchieveWinNum(record.win);
            record.achieve2 = 0;
            record.achieveLink = 0;
        }
        SetMyData();
        sceneOnline->accessDialog->Hide();
        // The outcome dialog pays what the record grew by while away, and keeps its own baseline with the points.
        sceneOnline->battleDialog->Show(OnlineBattleDialog::DIALOG_TYPE::BATTLE_LEFT);
        // Has to come after Show, since it looks at whether the summary has opened and steps aside
        // if so.
        GrantReachedRewards();
    }
    // Here the lobby is passed over: its groups stay off screen and the page change is given no
    // time, unlike the one from the button.
    if (openRanking) {
        StateType = STATE_TYPE::RANKING;
        sceneOnline->ToRanking(0);
        return;
    }
    CheckAchieve(false);
    // Follows the check, which may just have opened new titles.
    ShowNewAchieveMark();
    SlideIn(SLIDE_IN_AFTER_LOGIN);
    // After a battle the upload is still running at this point; until it answers, the click
    // handlers refuse through GetAccessFlg.
    StateType = STATE_TYPE::NONE;
    FirstHelp();
}

void OnlineMain::ResultCallback(ReturnData data) {
    OnlineUserData& record = *sceneOnline->myData;
    sceneOnline->accessDialog->Hide();
    // On failure the card shows the counts that the login brought, and the backdrop raised by Show
    // is taken down, with no outcome dialog.
    if (data.result != ReturnData::RESULT::SUCCESS) {
        sceneOnline->battleDialog->Hide();
        StateType = STATE_TYPE::NONE;
        SetMyData();
        sceneOnline->accessFailedDialog->Show(Scene_Online::FAILED_TYPE::NONE);
        return;
    }
    // Only the three counts are taken over; the rest of the record stays as LoginCallback copied
    // it.
    const UserData& uploaded = ZedovNetwork::Instance()->myData;
    record.win = uploaded.battleWin;
    record.lose = uploaded.battleLose;
    record.draw = uploaded.battleDraw;
    SetMyData();
    StateType = STATE_TYPE::NONE;
    const int result = Prefs::GetInt(DEFINE_BATTLE_RESULT, 0);
    sceneOnline->battleDialog->Show(result == 0   ? OnlineBattleDialog::DIALOG_TYPE::BATTLE_WIN
                                    : result == 1 ? OnlineBattleDialog::DIALOG_TYPE::BATTLE_LOSE
                                                  : OnlineBattleDialog::DIALOG_TYPE::BATTLE_DRAW);
    Prefs::Save();
}

// Here and in ClickFind the sound comes before both tests, so even a refused press is heard; the
// ranking and profile buttons stay silent unless the lobby is idle.
void OnlineMain::ClickReturn() {
    PlayButtonSound();
    if (ZedovNetwork::Instance()->GetAccessFlg() || StateType != STATE_TYPE::NONE) return;
    StateType = STATE_TYPE::TITLE;
    sceneOnline->ToTitle();
}

void OnlineMain::ClickFind() {
    PlayButtonSound();
    if (ZedovNetwork::Instance()->GetAccessFlg() || StateType != STATE_TYPE::NONE) return;
    if (CheckDayBattle()) {
        // FindRival does not set this state itself. It is set first so that the other buttons are
        // blocked during the search.
        StateType = STATE_TYPE::FIND_RIVAL;
        FindRival();
    } else {
        StateType = STATE_TYPE::POINT_DIALOG;
        sceneOnline->pointDialog->Show();
    }
}

void OnlineMain::ClickRanking() {
    if (StateType != STATE_TYPE::NONE) return;
    PlayButtonSound();
    if (ZedovNetwork::Instance()->GetAccessFlg()) return;
    StateType = STATE_TYPE::RANKING;
    sceneOnline->ToRanking(Scene_Online::PAGE_CHANGE_TIME);
}

void OnlineMain::ClickProfile() {
    if (StateType != STATE_TYPE::NONE) return;
    PlayButtonSound();
    if (ZedovNetwork::Instance()->GetAccessFlg()) return;
    StateType = STATE_TYPE::PROFILE;
    sceneOnline->ToProfile(Scene_Online::PAGE_CHANGE_TIME);
}

// With a limit of 5, a stored 4 still allows a battle and a stored 5 does not.
bool OnlineMain::CheckDayBattle() const {
    return Prefs::GetInt(DayKey()) < DailyBattleNum;
}

// Extra battles can push the stored number past the limit. Capping it keeps the remaining count
// from going below 0: a stored 6 reads as 5, which leaves 0.
int OnlineMain::GetDayBattleNum() const {
    return std::min(Prefs::GetInt(DayKey()), DailyBattleNum);
}

void OnlineMain::PlusDayBattleNum() {
    // Adds to the capped count, so with a limit of 5 the stored number stops at 6 however many
    // extra battles follow.
    Prefs::Store(DayKey(), GetDayBattleNum() + 1);
}

void OnlineMain::MinusDayBattleNum() {
    // Working from the capped count, one call frees a battle once the limit is reached: a stored 5
    // or 6 both become 4.
    Prefs::Store(DayKey(), GetDayBattleNum() - 1);
}

void OnlineMain::RefreshRemaining() {
    if (!remainingText) return;
    const int left = DailyBattleNum - GetDayBattleNum();
    // The sentence for no battles left is longer, so it is set in smaller type.
    const float size = left == 0 ? NO_REMAINING_SCALE : REMAINING_SCALE;
    remainingText->style.fontSize = size;
    if (left == 0)
        remainingText->SetText(
            "<color=#FF8282FF>日付が変わる</color>か、<color=#FF8282FF>100P</color>を使うと対戦出来ます。");
    else
        remainingText->SetText(fmt::format("今日は、あと<color=#FFFF00FF>{}回</color>対戦できます。", left));
}

// Refreshes the line of remaining battles too, even when there is no card to fill.
void OnlineMain::SetMyData() {
    RefreshRemaining();
    if (myUser) Fill(*myUser, *sceneOnline->myData, sceneOnline->myData->kindPen);
}

void OnlineMain::SetRivalData() {
    const OnlineUserData& rival = *sceneOnline->rivalData;
    // A pen number outside the known range shows pen 0. Only the card gets the substitute; the
    // record keeps the number received.
    const int pen = rival.kindPen >= 0 && rival.kindPen < GameDataParams::GetRacketNum() ? rival.kindPen : 0;
    if (rivalUser) Fill(*rivalUser, rival, pen);
}

void OnlineMain::OnCreate() {
    // Fase1 switches it on once the two cards have met.
    if (vs) vs.SetActive(false);
    if (newAchieveIcon)
        Tween::ScaleTo(newAchieveIcon, {SCALE = Vec3{PULSE_SCALE, PULSE_SCALE, 1}, TIME = PULSE_TIME,
                                        EASE_TYPE = Ease::linear, LOOP_TYPE = LoopType::pingPong});
}

}  // namespace brisken
