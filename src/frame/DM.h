#pragma once

#include <map>

#include "engine/scene/Templates.h"
#include "frame/DialogParams.h"
#include "frame/LayerClose.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class Text;
class TouchArea;
class UiSlicedController;
class UiSpriteController;

// Shows one modal message at a time, on the unscaled clock. Callbacks run once it has closed, so one may open the next.
class DM : public SingletonCustom<DM>, public DialogKeys {
public:
    using PARAM_LIST = DialogKeys;
    enum class DIALOG_STATE { NON, EXPAND, OPEN, DEDUCTION, CLOSE };
    enum class SHOW_LOG_TYPE { VERVOSE, WARNING, ERROR, NONE };

    static constexpr const char* BUTTON_BASE_NAME = "DialogButton";
    static constexpr float SCALING_TIME = 0.5f;
    static constexpr float BUTTON_UNDER_SPACE = 50;

    SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::WARNING;
    Ref<UiSlicedController> mDialog;
    Ref<Text> mDialogText;
    Node mDialogWholeButton;
    Ref<TouchArea> mDialogCollider;
    Ref<UiSpriteController> mTouchBlock;
    Node mButtonAnchor;
    Template mDialogButtonPref;
    Vec2 mButtonSize;
    Vec2 DIALOG_RESIZE_BODER;  // a larger message makes the frame grow
    std::map<DialogKind, DialogParams> mKinds;

    // Dropped while a dialog is up.
    void OpenDialog(DialogParams params);
    // What the request leaves out comes from its kind.
    void OpenDialog(DialogKind kind, DialogParams params);
    // Opening or open, and on top.
    bool IsOpen();
    // Showing, even if closing, and on top.
    bool IsActive();
    // Showing, whether on top or not.
    bool IsUp() const { return mDialogState != DIALOG_STATE::CLOSE; }

    // False when the press is not taken.
    bool ClickButton(int no);
    void ClickDialogButton();
    void OtherClose(LayerCloseType closeType);
    // With CHANGE_SCENE it ends at once, pops nothing and drops its callbacks.
    void DialogClose(LayerCloseType closeType);

    float GetDefDialogTextSize();
    bool IsShowLog(SHOW_LOG_TYPE level = SHOW_LOG_TYPE::VERVOSE) const;
    static float easeOutBack(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    // In world units.
    static float GetTextMeshWidth(Ref<Text> text);

    void OnUpdate() override;

private:
    void RememberDefaults();
    Vec3 FramePosition() const;
    Vec2 FrameSize(Vec2 messageSize) const;
    void LayOut();
    void CreateButtons(float frameWidth);
    int BackKeyButtonNo() const;
    void SetFrameScale(float scale);

    DIALOG_STATE mDialogState = DIALOG_STATE::CLOSE;
    DialogParams mDialogParameter;
    std::vector<Node> mDialogButton;
    bool mIsButtonCreate = false;
    int mClickButtonNo = 0;
    float mScalingTime = 0;
    float mDefDialogTextSize = 0;
    Vec2 mDefDialogSize;
};

}  // namespace brisken
