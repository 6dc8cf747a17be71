/*
 * Runs a visit to the online scene: a status request goes out on start, and its answer either
 * raises a dialog or opens the first page. Switching pages shows one and hides the rest, and each
 * hidden frame is switched off by a delayed routine, which is remembered so that showing the page
 * again can cancel it. The back key is offered to the dialogs first and to the page last. Leaving
 * for the title or a battle, like the back key, is ignored while a network access or a fade is
 * running.
 */
#include "online/screens/Scene_Online.h"

#include <algorithm>

#include "data/GameSaveData.h"
#include "data/PrefsAccess.h"
#include "engine/core/Random.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "match/CharacterManager.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineAchieveList.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineEditableDialog.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineProfile.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/OnlineRewardListManager.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/OnlineSelect.h"
#include "online/screens/OnlineServerDialog.h"
#include "promotion/AdManager.h"
#include "rally/field/StageListManager.h"

namespace brisken {

namespace {

using GameSaveData::MainGameMode;
using GameSaveData::RACKET_COLOR_TYPE;

// How long the title waits for the pages to begin sliding out before the fade starts.
constexpr float TITLE_FADE_DELAY = 0.4f;

RACKET_COLOR_TYPE ColorOf(int penColor) {
    // Another player's record may hold any number: an unknown colour is the first.
    return penColor >= 0 && penColor < static_cast<int>(RACKET_COLOR_TYPE::MAX)
               ? static_cast<RACKET_COLOR_TYPE>(penColor)
               : RACKET_COLOR_TYPE::COLOR_0;
}

// The pages come from their own builders; a slot built without one (as in a partial build of the scene) simply has
// no such page to show or hide.
template <class Page>
void ShowPageOf(const Ref<Page>& page) {
    if (page) page->Show();
}
template <class Page>
void HidePageOf(const Ref<Page>& page, float time) {
    if (page) page->Hide(time);
}
template <class Page>
bool IsVisible(const Ref<Page>& page) {
    // A page that was not built counts as not visible, so LayerEnd goes on to the next one.
    return page && page->IsActive();
}

}  // namespace

// Guards ToTitle, ToBattle and LayerEnd, so none of them acts during a request or a running fade.
// The page switches do not ask it.
bool Scene_Online::IsBusy() const {
    return ZedovNetwork::Instance()->GetAccessFlg() || SceneManager::Instance()->GetFadeFlg();
}

void Scene_Online::OnEnable() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Online::LayerEnd});
    // ToBattle stores its settings under the selected mode, so this has to come before it.
    GameSaveData::SetSelectMainGameMode(MainGameMode::NETWORK);
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void Scene_Online::OnStart() {
    ZedovNetwork::Instance()->CallTime({this, &Scene_Online::StartCallback});
    accessDialog->Show(false);
    OnlineUserData::DefaultOpenAchieve();
}

// NOT_FOUND opens the first page here, while CheckResult treats it as a failure. FALSE shares the
// TITLE dialog with SERVER_STOP, since no page is open yet to choose a failure type of its own.
// The branches that raise a dialog hide the busy one first.
void Scene_Online::StartCallback(ReturnData data) {
    using RESULT = ReturnData::RESULT;
    switch (data.result) {
        case RESULT::FALSE:
        case RESULT::SERVER_STOP:
            accessDialog->Hide();
            accessFailedDialog->Show(FAILED_TYPE::TITLE);
            return;
        case RESULT::OLD_VERSION:
            accessDialog->Hide();
            serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_VERSION, "");
            return;
        case RESULT::SERVER_INFO:
            accessDialog->Hide();
            serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_MESSAGE, data.serverData.message);
            return;
        case RESULT::SUCCESS:
        case RESULT::NOT_FOUND: ToStart(); return;
    }
}

bool Scene_Online::CheckResult(const ReturnData& data, FAILED_TYPE failedType) {
    using RESULT = ReturnData::RESULT;
    switch (data.result) {
        case RESULT::SUCCESS: return true;
        case RESULT::OLD_VERSION: serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_VERSION, ""); break;
        case RESULT::SERVER_INFO:
            serverDialog->Show(OnlineServerDialog::DIALOG_TYPE::SERVER_MESSAGE, data.serverData.message);
            break;
        case RESULT::SERVER_STOP: accessFailedDialog->Show(FAILED_TYPE::TITLE); break;
        case RESULT::FALSE:
        case RESULT::NOT_FOUND: accessFailedDialog->Show(failedType); break;
    }
    // Every result but SUCCESS ends here, so a caller has nothing more to do than stop.
    return false;
}

// The rankings flag is looked at first, then the sign-up flag: with both at 1 the visit opens on
// the rankings, with only the sign-up flag on the lobby, and with neither on the profile page.
void Scene_Online::ToStart() {
    if (Prefs::GetInt(DEFINE_OPEN_RANKING) == 1) {
        // Both are set before any page is shown. The page's Show copies StateType into
        // StateTypeBefore, so the first page of a visit finds itself there and not NONE.
        StateType = StateTypeBefore = STATE_TYPE::RANKING;
        // A player with no profile has nothing to log in with; the rankings are everyone's, and the own place in
        // them reads as unranked.
        const bool hasProfile = Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) != 0;
        // A player who has a profile but no user id yet must log in before the rankings open.
        if (!hasProfile || !ZedovNetwork::Instance()->myData.userId.empty()) {
            ToRanking(0);
        } else {
            // The lobby's login callback opens the rankings.
            if (onlineMain) {
                // Set before Login, so that it is in place whenever the answer arrives.
                onlineMain->StateType = OnlineMain::STATE_TYPE::RANKING;
                onlineMain->Login();
            }
        }
    } else if (Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) != 0) {
        StateType = StateTypeBefore = STATE_TYPE::MAIN;
        // With a time of 0 HidePage switches the other frames off at once, as there is no earlier
        // page to slide out.
        ToMain(0);
    } else {
        StateType = StateTypeBefore = STATE_TYPE::PROFILE;
        ToProfile(0);
    }
}

// All the other pages are told to hide, so a caller need not know which one is open. The page
// shown is never among them: its Show cancels a pending deactivation, and a Hide after that would
// queue a new one.
void Scene_Online::ToProfile(float time) {
    ShowPageOf(onlineProfile);
    HidePageOf(onlineMain, time);
    HidePageOf(onlineSelect, time);
    HidePageOf(onlineRanking, time);
}

void Scene_Online::ToMain(float time) {
    ShowPageOf(onlineMain);
    HidePageOf(onlineProfile, time);
    HidePageOf(onlineSelect, time);
    HidePageOf(onlineRanking, time);
}

// The back key leads from here to the profile page, whatever page came before.
void Scene_Online::ToSelect(float time) {
    ShowPageOf(onlineSelect);
    HidePageOf(onlineProfile, time);
    HidePageOf(onlineMain, time);
    HidePageOf(onlineRanking, time);
}

void Scene_Online::ToRanking(float time) {
    ShowPageOf(onlineRanking);
    HidePageOf(onlineSelect, time);
    HidePageOf(onlineProfile, time);
    HidePageOf(onlineMain, time);
}

void Scene_Online::ToTitle() {
    if (IsBusy()) return;
    HidePageOf(onlineSelect, PAGE_CHANGE_TIME);
    HidePageOf(onlineProfile, PAGE_CHANGE_TIME);
    HidePageOf(onlineMain, PAGE_CHANGE_TIME);
    StartRoutine(ChangeToTitle());
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowBanner(AdManager::BANNER_POS::BOTTOM, false);
}

// The pages slide for 0.5 seconds and the wait is 0.4, so the scene change is asked for during the
// last tenth of a second of the slide.
Routine Scene_Online::ChangeToTitle() {
    co_await Seconds(TITLE_FADE_DELAY);
    SceneManager::Instance()->NextScene(SceneType::TITLE);
}

void Scene_Online::ToBattle() {
    if (IsBusy()) return;
    constexpr MainGameMode mode = MainGameMode::MAX;  // the selected one: NETWORK here
    namespace save = GameSaveData;
    save::SetPlayerNum(1, mode);
    // Reads back the player count stored just above, so the two calls must keep their order.
    save::SetMemberNum(save::GetPlayerNum(false, mode) + save::GetCpuNum(mode), mode);
    // An empty stage list still gives an upper bound of 1, so the range never collapses to
    // nothing.
    save::SetSelectDeskNo(Random::Range(0, std::max(1, StageListManager::Instance()->GetStageNum())), mode);
    CharacterManager::Instance()->SetRandomChara();
    // Slot 0 is the player and slot 1 the rival; both colours pass through ColorOf before they are
    // cast.
    save::SetSelectRacketNo(myData->kindPen, ColorOf(myData->penColor), 0, mode);
    save::SetSelectRacketNo(rivalData->kindPen, ColorOf(rivalData->penColor), 1, mode);
    SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
}

void Scene_Online::ClickHelp() {
    PlayButtonSound();
    using HELP = OnlineHelpDialog::DIALOG_TYPE;
    switch (StateType) {
        case STATE_TYPE::PROFILE:
            helpDialog->Show(HELP::HELP_PROFILE);
            // Of the pages, only this one is told to stop taking input while its help is open.
            if (onlineProfile) onlineProfile->Interactable(false);
            break;
        case STATE_TYPE::MAIN: helpDialog->Show(HELP::HELP_MAIN); break;
        case STATE_TYPE::RANKING: helpDialog->Show(HELP::HELP_RANKING); break;
        // The racket picker has no help of its own and shows the profile page's.
        case STATE_TYPE::SELECT: helpDialog->Show(HELP::HELP_PROFILE); break;
        case STATE_TYPE::NONE:
        case STATE_TYPE::EDIT: break;
    }
}

// One press closes one thing: the chain stops at the first dialog or page that takes the key, so
// the order of the branches is the order of precedence. The close type makes no difference.
void Scene_Online::LayerEnd(LayerCloseType) {
    if (IsBusy()) return;
    // The scene's own dialogs stand over the pages and take the key first, as their buttons would.
    if (accessFailedDialog->dialog.IsActiveSelf()) {
        accessFailedDialog->ClickHide();
    } else if (serverDialog->Frame.IsActiveSelf()) {
        serverDialog->LayerEnd();
    } else if (helpDialog && helpDialog->showFlg) {
        helpDialog->ClickHide();
    } else if (CloseProfileDialog() || CloseRewardDialog()) {
        return;
    } else if (IsVisible(onlineProfile)) {
        onlineProfile->ClickReturn();
    } else if (IsVisible(onlineSelect)) {
        ToProfile(PAGE_CHANGE_TIME);
    } else if (IsVisible(onlineMain)) {
        if (battleDialog && battleDialog->IsShowDialog()) {
            battleDialog->Hide();
        } else if (!onlineMain->IsEndFindRival()) {
            ToTitle();
        }
    } else if (IsVisible(onlineRanking)) {
        if (onlineRanking->IsActiveDailyRanking()) {
            onlineRanking->CloseDailyRanking();
        } else if (Prefs::GetInt(DEFINE_OPEN_RANKING) == 0) {
            ToMain(PAGE_CHANGE_TIME);
        } else {
            ToTitle();
        }
    }
}

// A confirmation or a picker over the profile page goes as its cancel or close button would take it; one that is
// still opening or closing holds the key, so that the page does not slide away from under it.
bool Scene_Online::CloseProfileDialog() {
    using DIALOG_TYPE = OnlineEditableDialog::DIALOG_TYPE;
    if (editableDialog && editableDialog->touchBlock.IsActiveSelf()) {
        const auto type = static_cast<size_t>(editableDialog->dialogType);
        // A type beyond the panels gives an empty node, which counts as not open: the key is held
        // and nothing is closed.
        const Node panel = type < editableDialog->dialog.size() ? editableDialog->dialog[type] : Node();
        // Between the two delete questions the first is closing and the second is yet to come.
        const bool isBetween = editableDialog->checkFlg && editableDialog->dialogType == DIALOG_TYPE::EDITABLE_DELETE;
        // Only a panel at full size can be cancelled: at a scale of 0.7 the key is held, at 1 it
        // closes the panel.
        const bool isOpen = editableDialog->Frame.IsActiveSelf() && panel && panel.IsActiveSelf() &&
                            panel.LocalScale().x >= 1 && !isBetween;
        if (isOpen) editableDialog->ClickHide();
        return true;
    }
    const Ref<OnlineProfileUser> form = onlineProfile ? onlineProfile->profileUser : Ref<OnlineProfileUser>();
    if (!form) return false;
    // The list's existence holds the key, while its active frame decides whether there is still
    // something to hide.
    if (form->profileList) {
        if (form->profileList->Frame.IsActiveSelf()) form->HideList();
        return true;
    }
    if (form->achieveList && form->achieveList->Frame) {
        if (form->achieveList->Frame.IsActiveSelf()) form->HideAchieveList();
        return true;
    }
    return false;
}

// The lobby's reward dialog and reward list close as their buttons close them.
bool Scene_Online::CloseRewardDialog() {
    // Looked up at each press, since the scene keeps no reference to either. If both are up, the
    // dialog goes first and the list waits for the next press.
    if (const Ref<OnlineRewardManager> reward = FindByType<OnlineRewardManager>();
        reward && reward->mBackBlock && reward->mBackBlock.IsActive()) {
        reward->CloseDialog();
        return true;
    }
    if (const Ref<OnlineRewardListManager> list = FindByType<OnlineRewardListManager>();
        list && list->mBackBlock && list->mBackBlock.IsActive()) {
        list->CloseDialog();
        return true;
    }
    return false;
}

void Scene_Online::HidePage(Node frame, float time) {
    ShowPage(frame);
    if (time <= 0) {
        frame.SetActive(false);
        return;
    }
    pendingHides.push_back({frame, StartRoutine(DeactivateLater(frame, time))});
}

// Only cancels; making the frame active is left to the page. The same pass drops the entries of
// other frames whose routines have ended, which nothing else removes.
void Scene_Online::ShowPage(Node frame) {
    std::erase_if(pendingHides, [&](const PendingHide& pending) {
        if (pending.frame != frame) return !IsRunning(pending.routine);
        StopRoutine(pending.routine);
        return true;
    });
}

Routine Scene_Online::DeactivateLater(Node frame, float time) {
    co_await Seconds(time);
    // The frame may have been destroyed during the wait.
    if (frame) frame.SetActive(false);
}

}  // namespace brisken
