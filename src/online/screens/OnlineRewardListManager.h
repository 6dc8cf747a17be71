#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class Scene_Online;

// The lobby's list of the nine win-count rewards, each with a mark once this device has granted it.
class OnlineRewardListManager : public Component {
public:
    static constexpr int REWARD_NUM = 9;

    Ref<Scene_Online> sceneOnline;
    Node mRewardDialog;
    Node mBackBlock;
    float DIALOG_SCALE_TIME = 0.2f;
    std::array<Node, REWARD_NUM> penCreateAnchor;  // in the table's order
    std::array<Node, REWARD_NUM> mSettledMark;
    bool isCreateRacket = false;
    std::array<Node, REWARD_NUM> racketObjs;  // made at the first opening and kept

    // The lobby's reward button.
    void ClickRewardList();
    void CloseDialog();
    void CreateSelectRacket();

    void OnDestroy() override;

private:
    RoutineId closing = RoutineId::None;  // a reopening stops it, or it would shut the list again
};

}  // namespace brisken
