#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeSelectButton;
class Text;

// One page of the selection's list: an area's six stages with their clear marks, its lock, or the page that
// announces more areas. The list recycles three of them.
class ChallengeSelectAreaBase : public Component {
public:
    static constexpr int CHALLENGE_UNLOCK_POINT = 2000;
    static constexpr const char* PREF_UNLOCK_CHALLENGE = "PREF_UNLOCK_CHALLENGE";  // then the area
    static constexpr float SHAKE_DELAY = 0.3f, SHAKE_TIME = 1, UNLOCK_TIME = 1.5f;
    static constexpr float SHAKE_AMOUNT = 5;

    std::vector<Ref<ChallengeSelectButton>> challengeSelectButton;
    Ref<Text> areaText;
    Node lockObj;  // over the stage buttons, with the button that buys the area
    Node lockSprite;
    std::vector<Node> clearMark;
    Node normalPage, comingSoonPage;

    void InitArea(int _areaNo);
    int SelectAreaNo() const { return selectAreaNo; }
    bool IsPlayingUnlockAnim() const { return isPlayingUnlockAnim; }

    void ClickLockButton();
    void UnlockChallenge();
    void AnimationUnlock();
    void UnlockArea();
    void NoUnlockArea();
    void OpenPointGet();
    void CompleteVideoAd(bool _success);

    static bool IsUnlockChallenge(int _areaNo);
    // Without save, it goes to disk with the next save.
    static void SetUnlockChallenge(int _areaNo, bool save = true);
    // The first area, one after four clears of the one before it, or one that was bought.
    static bool IsOpenArea(int _areaNo);

    void OnEnable() override;

private:
    int selectAreaNo = 0;
    bool isPlayingUnlockAnim = false;
    bool isUnlockEndDue = false;  // the bought area's unlock step is on its way, and survives leaving the screen
};

}  // namespace brisken
