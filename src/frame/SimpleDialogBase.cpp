/*
 * Opens and closes a popup by scaling its dialog while the optional background fades. Open puts
 * LayerEnd on the scene manager's layer stack, and CloseComplete takes it off only when the
 * shrinking tween ends, so the popup holds its layer while it closes. Between the start and end of
 * either tween isDialogAnimation is set, which makes ClickReturnButton ignore presses.
 */
#include "frame/SimpleDialogBase.h"

#include "engine/tween/Tween.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {

void SimpleDialogBase::Open() {
    // The dialog stays active until CloseComplete, so a call made while it is still closing is
    // ignored too.
    if (IsOpen()) return;
    addLayer = true;
    OpenLayer();
    isDialogAnimation = true;

    if (backGround) {
        Tween::Stop(backGround->node);
        backGround->SetColorA(0);
        backGround->node.SetActive(true);
        // With the default OPEN_TIME of 0.5 the dimming is done after 0.25 seconds, halfway
        // through the panel's growth.
        Tween::ColorTo(backGround->node, {ALPHA = FADE_ALPHA, TIME = OPEN_TIME * 0.5f, IGNORE_TIME_SCLAE = true});
    }

    Tween::Stop(dialog);
    dialog.SetLocalScale({0, 0, 1});
    dialog.SetActive(true);
    Tween::ScaleTo(dialog, {X = 1.f, Y = 1.f, TIME = OPEN_TIME, EASE_TYPE = Ease::easeOutBack, IGNORE_TIME_SCLAE = true,
                            CALL_END_METHOD = {this, &SimpleDialogBase::OpenComplete}});
}

void SimpleDialogBase::OpenComplete() {
    isDialogAnimation = false;
    OnOpenComplete();
}

void SimpleDialogBase::Close() {
    isDialogAnimation = true;

    if (backGround) {
        Tween::Stop(backGround->node);
        Tween::ColorTo(backGround->node, {ALPHA = 0.f, TIME = OPEN_TIME, IGNORE_TIME_SCLAE = true});
    }

    Tween::Stop(dialog);
    dialog.SetLocalScale(math::ONE);
    Tween::ScaleTo(dialog, {X = 0.f, Y = 0.f, TIME = OPEN_TIME, EASE_TYPE = Ease::easeInBack, IGNORE_TIME_SCLAE = true,
                            CALL_END_METHOD = {this, &SimpleDialogBase::CloseComplete}});
}

void SimpleDialogBase::CloseComplete() {
    if (backGround) backGround->node.SetActive(false);
    dialog.SetActive(false);
    isDialogAnimation = false;
    // Clearing addLayer in the same step means each Open is matched by one removal at most.
    if (std::exchange(addLayer, false)) SceneManager::Instance()->CloseComplete({this, &SimpleDialogBase::LayerEnd});
    // Runs last, when IsOpen is already false, so the callback may open the dialog again.
    OnCloseComplete();
}

bool SimpleDialogBase::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &SimpleDialogBase::LayerEnd});
}

void SimpleDialogBase::OpenLayer() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &SimpleDialogBase::LayerEnd});
}

void SimpleDialogBase::LayerEnd(LayerCloseType) {
    ClickReturnButton();
}

void SimpleDialogBase::ClickReturnButton() {
    if (IsBtnActive()) Close();
}

}  // namespace brisken
