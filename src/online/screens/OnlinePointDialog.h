#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class OnlineMain;
class Text;

// Once the day's battles are used up, the lobby's search opens this instead: one more battle for 100 points, or 100
// points for a rewarded video.
class OnlinePointDialog : public Component {
public:
    static constexpr int BATTLE_POINT = 100;  // the price of a battle, and a video's reward

    Ref<OnlineMain> onlineMain;
    Node dialog;
    Ref<Text> pointText;  // the held points, a bare number
    Node Frame;           // the backdrop

    void Show();
    // Also sets the lobby's state back to NONE.
    void Hide();
    void ClickHide();
    void ClickPoint();
    void PlayVideoAd();
    // The not-enough-points question's "はい".
    void ClickPoingGet();
    void CompleteVideoAd(bool _success);
    // The backdrop is up.
    bool IsShow() const;

    void OnStart() override;

private:
    void ShowInvoke();
    void HideInvoke();
};

}  // namespace brisken
