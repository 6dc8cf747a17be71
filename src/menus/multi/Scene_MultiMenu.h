#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class CourtSelectManager;
class Sprite;
class Text;

// Sets up a local match on two pages, the rules and the table; the racket selection comes between them.
// Each choice is stored twice: under this screen's key to show it again, and in GameSaveData for the match.
class Scene_MultiMenu : public Component {
public:
    enum class PageType { GAME_SELECT, DESK_SELECT };

    // A row of buttons, one of which is chosen.
    struct Row {
        Node selectFrame;
        std::vector<Node> buttonAnchor;
        std::vector<Ref<Sprite>> buttonSprite;

        void Highlight(int no) const;
    };

    static constexpr Color SELECT_COLOR{1, 0.92156863f, 0.015686275f};
    static constexpr std::array CPU_STRENGTH_NAMES{"とても弱い", "弱い", "普通", "強い", "とても強い"};

    static constexpr char PREF_SETTING_MODE[] = "PREF_SETTING_MODE";
    static constexpr char PREF_SETTING_CPU_STRENGTH[] = "PREF_SETTING_CPU_STRENGTH";
    static constexpr char PREF_SETTING_POINT[] = "PREF_SETTING_POINT";
    static constexpr char PREF_SETTING_SET[] = "PREF_SETTING_SET";
    static constexpr char PREF_SETTING_GAME[] = "PREF_SETTING_GAME";  // never read back
    static constexpr char PREF_SETTING_COURT[] = "PREF_SETTING_COURT";
    static constexpr char PREF_IS_DESK_SELECT[] = "PREF_IS_DESK_SELECT";

    bool isEndScene = false;  // from the start press until the next entry

    Node scrollObj;
    std::array<Node, 2> pageObj;
    Node touchBlockObj;
    Ref<CourtSelectManager> courtSelectManager;
    Node courtDecisionButton, racketSelectButton;
    Row modeRow, pointRow, setRow, gameRow;
    std::vector<Node> cpuStrengthObj;  // a label for each level
    Node cpuStrengthDisableObj, cpuStrengthDialog, cpuStrengthSelectFrame;
    std::vector<Node> cpuStrengthAnchor;
    Ref<Text> cpuStrengthText;
    Ref<Sprite> pageTitleSprite;
    Node titleButton, backButton;

    // Whether the next entry from the racket selection opens on the table page.
    static bool IsDeskSelectFlg();
    static void SetDeskSelectFlg(bool value);

    bool IsActive();
    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();

    void ClickModeButton(int no);
    void ClickPointButton(int no);
    void ClickSetButton(int no);
    void ClickGameButton(int no);
    void OpenCpuStrengthDialog();
    void ClickCpuStrengthSelectButton(int no);
    void ClickCpuStrengthDecisionButton();
    void CloseCpuStrengthDialog();
    // `no` is a tile of the table grid.
    void ClickTableSelectButton(int no);
    void ClickTitleButton();
    void ClickRacketSelectButton();
    void ClickReturnButton();
    void ClickStartButton();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Init_GameSelect();
    void SetModeNo(int no);
    void SetPointNo(int no);
    void SetSetNo(int no);
    void SetGameNo(int no);
    void SetCpuStrengthNo(int no);

    void OpenOnPage(PageType page);
    float ScrollPositionOf(PageType page) const;
    void ChangePage(PageType page);
    void RotPageTitleText(PageType page);
    Routine ChangePageTitle(PageType page, float delay);
    void StartCallBack();

    PageType pageType = PageType::GAME_SELECT;
    int originStrengthNo = 0;  // in force
    int newStrengthNo = 0;     // marked in the open dialog
};

}  // namespace brisken
