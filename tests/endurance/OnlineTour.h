#pragma once

#include "driver/Driver.h"
#include "driver/ScreenReader.h"
#include "endurance/TournamentTour.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/Scene_Online.h"

namespace brisken {

inline bool IsOnlineFailureShown() {
    const Ref<Scene_Online> scene = FindByType<Scene_Online>();
    return scene && scene->accessFailedDialog->dialog.IsActiveSelf();
}

// The lobby has logged in and shows its buttons, or has given up with its failure dialog.
inline bool HasTheLobbySettled() {
    const Ref<Scene_Online> scene = FindByType<Scene_Online>();
    if (!scene || !SceneManager::Instance()->CheckNowScene(SceneType::ONLINE_BATTLE)) return false;
    if (IsOnlineFailureShown()) return true;
    return !ZedovNetwork::Instance()->GetAccessFlg() && !scene->accessDialog->IsShow() && scene->onlineMain &&
           scene->onlineMain->IsActive() && scene->onlineMain->StateType == OnlineMain::STATE_TYPE::NONE &&
           screen_reader::ShowsText("対戦相手を探す");
}

// The outcome's dialog, or the summary of the battles while away, pays them; the win-count rewards that follow are
// taken.
inline void CloseTheSummary(Driver& driver) {
    const Ref<Scene_Online> scene = FindByType<Scene_Online>();
    if (!scene) throw DriveError("the lobby is not there");
    driver.Wait(0.5f);
    if (!scene) throw DriveError("the lobby has gone");
    if (scene->battleDialog->IsShowDialog()) scene->battleDialog->Hide();
    driver.Wait(0.4f);
    const Ref<OnlineRewardManager> rewards = FindByType<OnlineRewardManager>();
    while (rewards && rewards->mRewardDialog.IsActive()) {
        rewards->CloseDialog();
        driver.Wait(0.3f);
    }
}

inline void VisitTheLobby(Driver& driver) {
    driver.DismissPopups();
    ToEventMenu(driver);
    driver.Run("tap ClickEventBtn(0)\nuntil scene ONLINE_BATTLE");
    driver.WaitUntil(HasTheLobbySettled, Driver::PATIENCE, "the lobby's login");
    if (!IsOnlineFailureShown()) CloseTheSummary(driver);
}

inline void LeaveTheLobby(Driver& driver) {
    driver.Run("tap ClickReturn\nuntil scene TITLE");
}

// From the settled lobby, a rival search and a battle that the bot plays to its end, and back to the lobby with its
// outcome paid. The day's count of battles starts afresh, so that the day's limit never stops the search.
inline void PlayAnOnlineBattle(Driver& driver) {
    Prefs::SetInt(
        OnlineMain::DEFINE_BATTLE_NUM + ZedovNetwork::DateToString(ZedovNetwork::Instance()->GetClock(), true), 0);
    driver.Run(
        "tap \"対戦相手を探す\"\nuntil scene MAIN_GAME 60\nbot play SMASH\nuntil text \"もどる\" 900\nbot off\n"
        "tap ClickReturnBtn\nuntil scene ONLINE_BATTLE");
    driver.WaitUntil(HasTheLobbySettled, Driver::PATIENCE, "the battle's upload");
    if (IsOnlineFailureShown()) throw DriveError("the battle's upload failed");
    CloseTheSummary(driver);
}

}  // namespace brisken
