#pragma once

#include <array>
#include <vector>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class HavePointDisplay;
class HelpPanel;
class ObjectStress;
class PleaseChoiceRacket;
class RacketSelectButton;
class RacketSelectManager;
class ScrollManager;
class UiButtonController;
class UiSpriteController;

// Where the next match's rackets are picked. Against the CPU a pick is all it takes; two people pick and confirm in
// turn. A locked racket can be looked at, and is even stored, but is refused on the way to a match.
class Scene_RacketSelect : public Component {
public:
    static constexpr char DEFINE_FIRST_HELP_RACKETSELECT[] = "DEFINE_FIRST_HELP_RACKETSELECT";

    Ref<RacketSelectManager> racketSelectManager;
    std::vector<Ref<RacketSelectButton>> gridCells;  // by place, blank until the start step fills them
    Ref<ScrollManager> scrollManager;
    std::vector<Ref<UiButtonController>> playerButton;
    std::vector<Ref<UiSpriteController>> playerMark;  // their pictures have "player" and "cpu" variants
    Ref<UiButtonController> decisionButton;
    Ref<ObjectStress> decisionButtonStress;
    Node selectClubFrame;
    Node singleButtonMoveAnchor, buttonScrollAnchor;
    Ref<HavePointDisplay> havePointDisplay;
    Ref<PleaseChoiceRacket> pleaseChoiceClub;
    Ref<UiButtonController> pointGetButton;
    Ref<HelpPanel> help;
    Node titleButton, backButton, areaSelectButton, tableSelectButton;
    std::vector<Node> collaboObj;

    bool IsActive();
    static bool IsCpuBattle();
    bool IsAllPlayerDecision() const;
    int GetNoDecisionPlayerNo() const;
    bool CheckUnlockRacket(int racketNo) const;
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();

    // `no` is the place in the grid.
    void ClickRacketSelectButton(int no, int racketNo);
    void ClickDecisionButton();
    void ClickPlayerButton(int no);
    void ClickTitleButton();
    void ClickReturnButton();
    void ClickAreaSelectButton();
    void ClickTableSelectButton();
    void ClickStartButton();
    void ClickPointGetButton();
    void ClickHelpButton();
    void ClickCloseHelpButton();
    void ClickAbilityHelpButton();
    void ClickCollabo(int no);
    void DebugRacketOpen();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    using RACKET_COLOR_TYPE = GameSaveData::RACKET_COLOR_TYPE;
    template <class T>
    using PerMember = std::array<T, GameDataParams::MAX_PLAYER_NUM>;

    static constexpr int OWN_CHOICE = -1;  // in place of a member's number

    void Reset();
    void ResetPlayerMarks();
    void FillGrid();
    void ShowLeaveButtons();
    Ref<RacketSelectButton> ButtonOf(int racketNo) const;
    void MoveFrameTo(int racketNo);
    void PreviewStored(int playerNo);
    void SetDecisionEnabled(bool canDecide);
    void ShowChoosing(bool isChoosing);
    void ShowCollaboObj(int racketNo);

    void SelectRacket(int no, int racketNo, bool unlock);
    RACKET_COLOR_TYPE ColorAfterTap(int no, int racketNo) const;
    void ChangePlayer(int no);
    bool AcceptsStoredRacket(int playerNo);
    void OpenDialogSeleCanNotUseRacket();
    void OpenUnlockHint(int racketNo);
    void StartCallBack();

    void PlayVideoAd();
    void CompleteVideoAd(bool success);
    void RefreshPoints();

    std::vector<Ref<RacketSelectButton>> selectButton;  // the grid's cells once filled
    int memberNum = 0;
    int nowPlayerNo = 0;
    PerMember<bool> isDecisionPlayer{}, isSelectRacketPen{};
    PerMember<RACKET_COLOR_TYPE> arrayRacketColorType{};
    int currentChooseNo = -1;  // entering the screen does not reset it
    float intervalTime = 0;
    std::vector<int> collaboNoList;  // for each collaboration object, the racket that shows it
};

}  // namespace brisken
