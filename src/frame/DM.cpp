/*
 * Runs a single dialog that is reused for each request and moves through the states EXPAND, OPEN,
 * DEDUCTION and CLOSE. OpenDialog stores the parameters and starts the growth, OnUpdate animates
 * the scale, and an accepted ClickButton starts the shrinking. DialogClose then hides the dialog
 * and runs the callbacks, so an answer takes effect only after the animation. OtherClose is
 * registered with SceneManager and brings in the back key and scene changes.
 */
#include "frame/DM.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiSlicedController.h"

namespace brisken {
namespace {

constexpr float BACK_FADE_ALPHA = 100 / 255.f;

}  // namespace

// A request made while a dialog is showing is dropped, not queued.
void DM::OpenDialog(DialogParams params) {
    if (mDialog->node.IsActiveSelf()) {
        if (IsShowLog(SHOW_LOG_TYPE::WARNING)) Log::Warning("ダイアログがActive状態");
        return;
    }
    if (IsShowLog()) Log::Info("ダイアログを表示する");

    mDialogParameter = std::move(params);
    mTouchBlock->SetColorA(mDialogParameter.showBackFade ? BACK_FADE_ALPHA : 0);
    mTouchBlock->node.SetActive(true);
    LayOut();

    // Set before activation, so the dialog does not appear at its former size.
    SetFrameScale(0);
    mDialog->node.SetActive(true);
    mScalingTime = 0;
    mDialogState = DIALOG_STATE::EXPAND;
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &DM::OtherClose});
}

void DM::OpenDialog(DialogKind kind, DialogParams params) {
    if (const auto found = mKinds.find(kind); found != mKinds.end()) {
        params.FillFrom(found->second);
    } else {
        Log::Fault("no dialog of kind " + std::to_string(static_cast<int>(kind)));
    }
    OpenDialog(std::move(params));
}

// True while the dialog is still growing, so an early press is accepted. Once it shrinks this is
// false, which keeps a second press from replacing the first answer.
bool DM::IsOpen() {
    return (mDialogState == DIALOG_STATE::EXPAND || mDialogState == DIALOG_STATE::OPEN) && IsActive();
}

bool DM::IsActive() {
    return mDialog->node.IsActiveSelf() && SceneManager::Instance()->IsTopLayer({this, &DM::OtherClose});
}

void DM::OnUpdate() {
    const bool isOpening = mDialogState == DIALOG_STATE::EXPAND;
    if (!isOpening && mDialogState != DIALOG_STATE::DEDUCTION) return;

    // Unscaled, so the dialog still moves when the game clock is slowed or stopped.
    mScalingTime += Time::UnscaledDelta();
    const float progress = mScalingTime / SCALING_TIME;
    if (progress < 1) {
        SetFrameScale(isOpening ? easeOutBack(0, 1, progress) : easeInBack(1, 0, progress));
    } else if (isOpening) {
        // A frame rarely lands exactly on progress 1, so the final scale is set outright. The
        // timer returns to 0 for the shrinking that follows.
        SetFrameScale(1);
        mScalingTime = 0;
        mDialogState = DIALOG_STATE::OPEN;
    } else {
        SetFrameScale(0);
        DialogClose(LayerCloseType::NORMAL);
    }
}

void DM::SetFrameScale(float scale) {
    mDialog->node.SetLocalScale({scale, scale, 1});
}

bool DM::ClickButton(int no) {
    if (IsShowLog()) Log::Info("ボタンを押したとき");
    if (!IsOpen()) return false;
    if (IsShowLog()) Log::Info("ボタンを押したときの処理");
    mClickButtonNo = no;
    mDialogState = DIALOG_STATE::DEDUCTION;
    PlayButtonSound();
    return true;
}

void DM::ClickDialogButton() {
    ClickButton(0);
}

// The back key stands for the last button: number 2 of three. With backKeyReverse, or with fewer
// than two buttons, it is number 0.
int DM::BackKeyButtonNo() const {
    const int count = mIsButtonCreate ? static_cast<int>(mDialogParameter.callBacks.size()) : 0;
    return count >= 2 && !mDialogParameter.backKeyReverse ? count - 1 : 0;
}

// A scene change closes at once, without shrinking, while the back key acts as a press and passes
// the same checks.
void DM::OtherClose(LayerCloseType closeType) {
    if (IsShowLog()) Log::Info("OtherClose : " + std::to_string(static_cast<int>(closeType)));
    if (closeType == LayerCloseType::CHANGE_SCENE) DialogClose(closeType);
    if (closeType == LayerCloseType::BACK_KEY) ClickButton(BackKeyButtonNo());
}

void DM::DialogClose(LayerCloseType closeType) {
    if (IsShowLog()) {
        Log::Info("ダイアログを閉じる");
        Log::Info("DialogState : " + std::to_string(static_cast<int>(mDialogState)));
    }
    mDialogState = DIALOG_STATE::CLOSE;
    mDialog->node.SetActive(false);
    mTouchBlock->node.SetActive(false);
    for (const Node& button : std::exchange(mDialogButton, {})) button.Destroy();

    // A callback may open the next dialog, so nothing of this one is read once they start.
    const std::vector<Action> callBacks = std::exchange(mDialogParameter.callBacks, {});
    // On a scene change the callbacks are discarded, and CloseComplete is not called.
    if (closeType == LayerCloseType::CHANGE_SCENE) return;
    SceneManager::Instance()->CloseComplete({this, &DM::OtherClose});
    // Without created buttons every callback runs, in order. Otherwise only that of the pressed
    // button does, and a number without a callback does nothing.
    if (!mIsButtonCreate) {
        for (const Action& callBack : callBacks) callBack();
    } else if (mClickButtonNo >= 0 && mClickButtonNo < std::ssize(callBacks)) {
        callBacks[mClickButtonNo]();
    }
}

// Levels are not ranked: a message shows only if SHOW_LOG is exactly its level or VERVOSE.
bool DM::IsShowLog(SHOW_LOG_TYPE level) const {
    return SHOW_LOG == level || SHOW_LOG == SHOW_LOG_TYPE::VERVOSE;
}

float DM::easeOutBack(float start, float end, float value) {
    return math::Mix(start, end, EaseValue(Ease::easeOutBack, value));
}

float DM::easeInBack(float start, float end, float value) {
    return math::Mix(start, end, EaseValue(Ease::easeInBack, value));
}

float DM::GetTextMeshWidth(Ref<Text> text) {
    return text->Size().x * text->node.Scale().x;
}

}  // namespace brisken
