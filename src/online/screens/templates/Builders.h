#pragma once

#include "engine/scene/Node.h"

// The parts of the online slot, each built by a file of its own. A builder adds its part below `root`, at its depth
// below, sets the scene's references to it, and may use those that an earlier builder has set (BuildOnlineScene calls
// them in the order in which they stand here). A page's groups are built at rest, at (0, 0): the page's Show puts them
// at their start offsets off screen and slides them in. A dialog's window is not a child of its backdrop.
namespace brisken {

class OnlineRewardListManager;
class OnlineRewardManager;
class Scene_Online;

namespace online_templates {

// The slot's depths, back to front. A part keeps within 90 units in front of its own.
inline constexpr float PAGE_Z = 0;
inline constexpr float PAGE_DIALOG_Z = -200;  // the outcome, reward, extra battle, confirmation and notice dialogs
inline constexpr float HELP_Z = -400;
inline constexpr float BUSY_Z = -500;
inline constexpr float FAILURE_Z = -600;  // the failure and server dialogs
inline constexpr float DEBUG_Z = -800;

// The whole slot, registered as "Scene_OnlineBattle": the scene, its two records, and the parts below.
void BuildOnlineScene(Node root);

// The dialogs of the win-count rewards: the one that grants them and the lobby's list of them.
struct RewardDialogs {
    Ref<OnlineRewardManager> manager;
    Ref<OnlineRewardListManager> list;
};
RewardDialogs AddRewardDialogs(Node root, Ref<Scene_Online> scene);

// The lobby: the map of Japan with its cursor, lines, markers and effects, the two cards, the VS mark and the buttons,
// among them help (the scene's ClickHelp) and rewards (the list's ClickRewardList). Sets `onlineMain`.
void AddLobby(Node root, Ref<Scene_Online> scene, Ref<OnlineRewardListManager> rewardList);

// The profile page with its form and its help button; the form's pickers are BuildProfileList and BuildAchieveList.
// Sets `onlineProfile`.
void AddProfilePage(Node root, Ref<Scene_Online> scene);

// The racket picker page. Sets `onlineSelect`.
void AddRacketPicker(Node root, Ref<Scene_Online> scene);

// The ranking page with its charts, its help button and its notice pop-up; its daily dialog is BuildDailyRanking.
// Sets `onlineRanking` and `rankingDialog`.
void AddRankingPage(Node root, Ref<Scene_Online> scene);

// The outcome dialog, which hands over to `rewards`. Sets `battleDialog`.
void AddBattleDialog(Node root, Ref<Scene_Online> scene, Ref<OnlineRewardManager> rewards);

// The extra battle for points. Sets `pointDialog`.
void AddPointDialog(Node root, Ref<Scene_Online> scene);

// The profile page's confirmations. Sets `editableDialog`.
void AddEditableDialog(Node root, Ref<Scene_Online> scene);

// The three paged helps. Sets `helpDialog`.
void AddHelpDialog(Node root, Ref<Scene_Online> scene);

// The busy dialog, whose object stays active all visit, then the failure and server dialogs. Sets `accessDialog`,
// `accessFailedDialog` and `serverDialog`.
void AddAccessDialogs(Node root, Ref<Scene_Online> scene);

// A developer build's switch for failed requests; a normal build adds nothing. Sets `debugFailed`.
void AddDebugSwitch(Node root, Ref<Scene_Online> scene);

// Templates that the scene's parts instantiate when they open.
void BuildProfileList(Node root);   // the list picker
void BuildAchieveList(Node root);   // the title picker
void BuildDailyRanking(Node root);  // the daily ranking with its user card

// Registered as "OnlineResult" and "OnlineOverlay".
void BuildOnlineResult(Node root);
void BuildOnlineOverlay(Node root);

}  // namespace online_templates
}  // namespace brisken
