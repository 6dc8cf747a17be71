#pragma once

#include <vector>

#include "frame/LayerClose.h"
#include "frame/StateBaseClass.h"
#include "online/client/ReturnData.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineFlags.h"

namespace brisken {

class OnlineAccessDialog;
class OnlineBattleDialog;
class OnlineDebugAccessFailed;
class OnlineEditableDialog;
class OnlineHelpDialog;
class OnlineMain;
class OnlinePointDialog;
class OnlineProfile;
class OnlineRanking;
class OnlineRankingDialog;
class OnlineSelect;
class OnlineServerDialog;
class OnlineUserData;

// The online scene's controller. On entry it asks the server's status, then opens the first page: the profile page,
// the lobby, the racket picker or the rankings, which switch one another through it. It owns the back key, the help
// button, the return to the title and the hand-over to a rival battle. Everything it refers to is set in the scene,
// which is built afresh on each visit.
class Scene_Online : public StateBaseClass {
public:
    using FAILED_TYPE = OnlineAccessFailedDialog::FAILED_TYPE;

    enum class STATE_TYPE { NONE, PROFILE, MAIN, SELECT, RANKING, EDIT };  // EDIT is never entered

    static constexpr char DEFINE_FIRST_HELP_PROFILE[] = "DEFINE_FIRST_HELP_PROFILE";
    static constexpr char DEFINE_FIRST_HELP_MAIN[] = "DEFINE_FIRST_HELP_MAIN";
    static constexpr char DEFINE_FIRST_HELP_RANKING[] = "DEFINE_FIRST_HELP_RANKING";
    static constexpr const char* DEFINE_OPEN_RANKING = OnlineFlags::DEFINE_OPEN_RANKING;
    // How long a page that the back key or a page button hides goes on sliding before it deactivates.
    static constexpr float PAGE_CHANGE_TIME = 0.5f;

    // The page shown, and the one before it: a page's Show copies the first into the second, then writes its own.
    STATE_TYPE StateType = STATE_TYPE::NONE;
    STATE_TYPE StateTypeBefore = STATE_TYPE::NONE;

    Ref<OnlineProfile> onlineProfile;
    Ref<OnlineMain> onlineMain;
    Ref<OnlineSelect> onlineSelect;
    Ref<OnlineRanking> onlineRanking;
    // The player's profile and the current rival's, as the pages show and edit them.
    Ref<OnlineUserData> myData, rivalData;
    Ref<OnlineAccessDialog> accessDialog;
    Ref<OnlineAccessFailedDialog> accessFailedDialog;
    Ref<OnlineServerDialog> serverDialog;
    Ref<OnlineHelpDialog> helpDialog;
    Ref<OnlineBattleDialog> battleDialog;
    Ref<OnlinePointDialog> pointDialog;
    Ref<OnlineEditableDialog> editableDialog;
    Ref<OnlineRankingDialog> rankingDialog;
    Ref<OnlineDebugAccessFailed> debugFailed;  // in a developer build only; nothing reads its switch

    // Opens the first page of the visit.
    void ToStart();
    // Each shows its page and hides the other three, which deactivate `time` seconds later.
    void ToProfile(float time);
    void ToMain(float time);
    void ToSelect(float time);
    void ToRanking(float time);
    void ToTitle();
    // Hands over to the rival battle at the end of the rival's reveal.
    void ToBattle();
    void ClickHelp();
    // The back key.
    void LayerEnd(LayerCloseType _closeType);

    // What a page does with a request's result before it reads anything: true for SUCCESS. Otherwise it opens the
    // version panel for OLD_VERSION, the message panel for SERVER_INFO, the failure dialog TITLE for SERVER_STOP, and
    // the failure dialog of `failedType` for FALSE and NOT_FOUND, and the page copies, stores and pays nothing.
    bool CheckResult(const ReturnData& data, FAILED_TYPE failedType);

    // Every page deactivates its Frame through HidePage in its Hide(time), and calls ShowPage with it first thing in
    // its Show: that cancels a deactivation still pending from an earlier Hide, which would otherwise take the page
    // away again just after the back key or a page button has brought it back.
    void HidePage(Node frame, float time);
    void ShowPage(Node frame);

    void OnEnable() override;
    void OnStart() override;

private:
    struct PendingHide {
        Node frame;
        RoutineId routine = RoutineId::None;
    };
    std::vector<PendingHide> pendingHides;

    void StartCallback(ReturnData data);
    Routine DeactivateLater(Node frame, float time);
    Routine ChangeToTitle();
    bool IsBusy() const;
    bool CloseProfileDialog();
    bool CloseRewardDialog();
};

}  // namespace brisken
