#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class Scene_MultiMenu;
class ScrollManager;
class TableSelectButton;

// The grid of stages on the multiplayer set-up's second page. Marking a tile stores nothing; the start does.
class CourtSelectManager : public Component {
public:
    Ref<Scene_MultiMenu> sceneMultiMenu;
    Node btnCreateAnchor;
    Node btnCreateSpanAnchor;  // its local position is the pitch
    int btnShowColumnNum = 3;
    Node selectFrameAnchor;
    Ref<ScrollManager> scrollManager;

    // Marks the tile chosen last.
    void Init();
    void SelectArea(int areaNo);
    bool IsActive();
    static int GetPageNoOfArea(int areaNo) { return areaNo / 6; }

    void ClickAreaBtn(int areaNo);
    void ClickDecisionBtn();
    void ClickLockBtn(int no);

    void OnStart() override { CreateTiles(); }

private:
    void CreateTiles();
    bool IsOpen();

    std::vector<Ref<TableSelectButton>> selectBtnList;
    int befAreaNo = -1;  // the marked tile
};

}  // namespace brisken
