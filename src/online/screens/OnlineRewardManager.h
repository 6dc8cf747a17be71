#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Scene_Online;
class Text;

// Grants the rackets that online wins earn, from 5 wins to 5000, once each on this device: one dialog a reward, in
// the table's order, each leading to the next. It is asked each time the outcome dialog closes, and by a login of the
// lobby that has no summary to show.
class OnlineRewardManager : public Component {
public:
    static constexpr char PREF_REWARD_GET[] = "PREF_REWARD_GET";  // followed by the reward's place in the table

    Ref<Scene_Online> mSceneOnline;
    bool mGetRewardFlg = false;  // the last check granted one
    int mGetRewardEraserNo = 0;  // the racket granted last
    Node mRewardDialog;
    Node mEraserCreateAnchor;
    Ref<Text> mHeadingText;
    Node mRewardEraserObj;  // the model shown
    Node mEraserEffect;     // optional
    Node mBackBlock;
    float DIALOG_SCALE_TIME = 0.2f;

    void ShowRewardDialog();
    // Grants the first reward that is due, if any.
    bool CheckReward();
    static bool IsAlreadyGetReward(int _no);
    void GetRewardFlg(int _no);
    bool IsGetRewardFlg() const { return mGetRewardFlg; }
    void CloseDialog();

    void OnDestroy() override;
};

}  // namespace brisken
