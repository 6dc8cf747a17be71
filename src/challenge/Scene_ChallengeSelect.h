#pragma once

#include <vector>

#include "frame/LayerClose.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class ChallengeSelectAreaBase;
class HavePointDisplay;
class ParticleSystem;
class ScrollManager;

// The challenge selection: a page for each area of the catalogue, and one that announces more. A stage's button
// stores the choice and opens the stage.
class Scene_ChallengeSelect : public SingletonCustom<Scene_ChallengeSelect> {
public:
    static constexpr float WAIT_TIME = 0.4f;                        // after the screen is first made, no stage is taken
    static constexpr int COLLABO_APP_ROWS[] = {8, 10, 12, 19, 20};  // house-ad rows, by collaboration button

    Ref<ScrollManager> scrollManager;  // in repeat mode, over three pages
    Ref<HavePointDisplay> pointDisplay;
    Node rightArrow, leftArrow;
    Node debugAreaOpenButton;  // shown while ChallengeData::DEBUG is on
    Ref<ParticleSystem> unlockEffect;
    std::vector<Node> mCollaboAppButton;
    std::vector<int> mCollaboAreaNo;  // by button, the area whose page shows it; none as yet

    bool IsActive();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();

    void ClickTitleButton();
    void ClickReturnButton();
    void ClickRightArrow();
    void ClickLeftArrow();
    void ClickStageButton(int _no);
    void ClickCollaboAppButton(int _no);
    // The developers' button: every stage of every area counts as cleared, so every area is open.
    void DebugAreaOpen();

    void CallBackScroll(Node _page, int _no);
    void ShowCollabo(int _no, Node _page);

    Ref<ScrollManager> GetScrollManager() const { return scrollManager; }
    void UpdatePointDisplay();
    void PlayUnlockEffect();
    // The page in the middle of the list, which the buttons and the drag wait for.
    Ref<ChallengeSelectAreaBase> CenterPage() const;

    void OnCreate() override;
    void OnUpdate() override;

protected:
    void Resume() override;

private:
    bool TakesInput();
    void TurnPage(int step);

    float waitTime = 0;
};

}  // namespace brisken
