#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineRewardManager;
class Scene_Online;
class Text;

// The outcome dialog of the lobby's logins: after a rival battle its win, loss or draw with the battle's points and
// the navigator's word; otherwise what the battles fought against the stored profile brought while the player was
// away, and a smaller award for them. It pays as it opens, and on closing hands over to the win-count rewards; the
// store-review prompt that closing it may bring waits until those have closed.
class OnlineBattleDialog : public Component {
public:
    enum class DIALOG_TYPE { BATTLE_WIN, BATTLE_LOSE, BATTLE_DRAW, BATTLE_LEFT };

    // For the player's own battle.
    static constexpr int WIN_POINT_NUM = 150;
    static constexpr int LOSE_POINT_NUM = 50;
    static constexpr int DRAW_POINT_NUM = 70;
    // For each battle fought against the stored profile while the player was away.
    static constexpr int ABSENCE_WIN_POINT = 50;
    static constexpr int ABSENCE_LOSE_POINT = 10;
    static constexpr int ABSENCE_DRAW_POINT = 20;

    DIALOG_TYPE dialogType = DIALOG_TYPE::BATTLE_LEFT;
    Ref<Scene_Online> sceneOnline;
    std::array<Node, 4> dialog;  // a panel per type
    Ref<Text> battleLeftNum, battleLeftResult, battleLeftReward;
    Ref<Text> battleWinResult, battleWinReward;
    Ref<Text> battleLoseResult, battleLoseReward;
    Ref<Text> battleDrawResult, battleDrawReward;
    Node Frame;  // the backdrop; the dialog shows while it is active
    Ref<OnlineRewardManager> mRewardManager;
    Node charaAnchor;  // where the navigator stands

    void Show(DIALOG_TYPE type);
    // The backdrop alone, behind the busy panel while a battle's outcome is uploaded.
    void ShowFrame();
    bool IsShowDialog() const;
    void Hide();
    void ClickHide();

private:
    bool isPromptDue = false;  // closed by its button after a won battle: a prompt follows the rewards

    void ShowInvoke();
    void HideInvoke();
    Routine AskForReviewAfterRewards();
};

}  // namespace brisken
