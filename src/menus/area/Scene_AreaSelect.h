#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class AreaSelectButton;
class HelpPanel;
class ScrollManager;
class Text;

// The last stop before a single-player run: picks the area at which it starts.
class Scene_AreaSelect : public Component {
public:
    static constexpr char DEFINE_FIRST_HELP_AREASELECT[] = "DEFINE_FIRST_HELP_AREASELECT";
    static constexpr int AREAS_A_COURSE = 5;

    Ref<ScrollManager> scrollManager;  // its anchors are the pages
    Node touchBlockObj;
    Ref<HelpPanel> help;
    std::vector<Ref<AreaSelectButton>> selectBtnList;  // by course
    Node selectFrameAnchor;
    Ref<Text> nowPageText;
    Node rightArrow, leftArrow;

    bool IsActive();
    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();
    void SelectArea(int area);

    void ClickAreaButton(int area);
    void ClickDecisionButton();
    void ClickTitleButton();
    void ClickRacketSelectButton();
    void ClickReturnButton();
    void ClickRightArrow();
    void ClickLeftArrow();
    void ClickLockButton(int no);
    void ClickStartButton();
    void ClickHelpButton();
    void ClickCloseHelpButton();
    void DebugAreaOpen();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsOpen();
    void TurnPage(int step);
    void StartCallBack();

    bool isEndScene = false;  // from the start press until the next entry
    int nowPageNo = 0;
};

}  // namespace brisken
