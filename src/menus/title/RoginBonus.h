#pragma once

#include <array>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "online/client/ReturnData.h"

namespace brisken {

class ParticleSystem;
class Sprite;
class Text;

// The daily login bonus: on each new day of the server's clock it pays the next cell of the month's calendar.
// It pushes no layer, so the back key goes to the title, and only its backdrop keeps touches away from there.
class RoginBonus : public Component {
public:
    static constexpr char DIALOG_TEMPLATE[] = "RoginBonusDialog";
    static constexpr char POINT_TEXT_TEMPLATE[] = "RoginBonusPointText";
    static constexpr char CHECK_MARK_TEMPLATE[] = "RoginBonusCheckMark";

    static constexpr char DEFINE_ROGIN_BONUS_DAY[] = "DEFINE_ROGIN_BONUS_DAY";
    static constexpr char DEFINE_ROGIN_BONUS_MONTH[] = "DEFINE_ROGIN_BONUS_MONTH";
    static constexpr char DEFINE_ROGIN_BONUS_YEAR[] = "DEFINE_ROGIN_BONUS_YEAR";
    static constexpr char DEFINE_ROGIN_COUNT[] = "DEFINE_ROGIN_COUNT";

    static constexpr int CELL_MAX_NUM = 25, COLUMN_NUM = 5;
    static constexpr float CELL_INTERVAL = 112;
    static constexpr float POINT_OFFSET = 8;  // a cell's contents sit this far below its centre
    static constexpr float POINT_TEXT_SCALE = 23;

    // From the first cell's centre to that cell's.
    static constexpr Vec2 CellOffset(int cell) {
        const int row = cell / COLUMN_NUM;
        return {CELL_INTERVAL * (cell % COLUMN_NUM), -CELL_INTERVAL * row};
    }

    Node waitCover;  // keeps the player on the title until the server has answered
    Node listDialog, dialogBack;
    Ref<Sprite> monthSprite;
    Node cellBaseAnchor, cellParentObj;
    Ref<ParticleSystem> checkEffect;
    Node getPointDialog;  // has a child "Frame"
    Node getPointFade;
    Node videoAdButton, videoAdInfoText, videoAdInfoExText;
    Ref<Text> getPointText;
    Node getPointInfo, getPointCloseBtn;
    Node lockCloseFade;

    // The end callback runs once, however the process ends.
    void SetCallBackEndProcess(Action action);
    void AddCallBackEndProcess(Action action) { callBackEndProcess.Add(std::move(action)); }
    void ResetCallBackEndProcess() { callBackEndProcess.Clear(); }
    void SetCallBackOpenDialog(Action action);
    void AddCallBackOpenDialog(Action action) { callBackOpenDialog.Add(std::move(action)); }
    void ResetCallBackOpenDialog() { callBackOpenDialog.Clear(); }

    void CloseListDialog();
    void ClickCloseGetPointDialog();
    void ClickVideoAdButton();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CallbackTime(ReturnData data);
    void OpenListDialog(int month);
    void GiveRoginBonus();
    void CreateCellObj();
    Node PlaceInCell(const char* name, int cell, float z);
    void AnimationObject(int cell);
    Routine DelayAnimationCheckMark(float delay, int cell);
    void CompleteCheckMarkAnim();
    void DelayBonusGetDialog();
    void DelayGetDialogTouchFlg();
    void CallBackCompleteVideoAd(bool success);
    void CompleteClosePointGetDialog();
    void CompleteCloseDialog();

    std::array<Ref<Text>, CELL_MAX_NUM> cellText;
    std::array<Ref<Sprite>, CELL_MAX_NUM> checkSprite;
    Event<> callBackEndProcess, callBackOpenDialog;
    std::optional<ReturnData> lateReply;  // it came while the title was away
    int saveGetPoint = 0;
    bool isCanClose = false;
    bool isCanCloseGetPointDialog = false;
    bool isWatchedVideoAd = false;
};

}  // namespace brisken
