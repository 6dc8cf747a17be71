/*
 * Opens and closes a dialog as a layer of SceneManager, with a fading background and a scaling
 * panel. Open registers LayerEnd as the layer's close callback, and the same delegate later
 * identifies the layer in IsActive and CloseComplete, so all three must name the same method.
 * Animate sets isDialogAnimation and the two completion methods clear it, which keeps the return
 * button from starting a close in the middle of a movement.
 */
#include "promotion/GrombleCollaboDialog.h"

#include <fmt/core.h>

#include "data/Define.h"
#include "engine/tween/Tween.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiSpriteController.h"
#include "platform/Platform.h"
#include "promotion/HouseAdManager.h"

namespace brisken {
namespace {

constexpr char GROMBLE_PACKAGE[] = "com.example.quorvel.gromble";

}  // namespace

void GrombleCollaboDialog::Open() {
    // Also refuses while the dialog is closing, since the background stays active until
    // CloseComplete.
    if (IsOpen()) return;
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &GrombleCollaboDialog::LayerEnd});
    backGround->node.SetActive(true);
    dialog.SetActive(true);
    if (directionalLight) directionalLight.SetActive(true);
    Animate(FADE_ALPHA, OPEN_TIME / 2, 0, 1, Ease::easeOutBack, {this, &GrombleCollaboDialog::OpenComplete});
}

void GrombleCollaboDialog::Close() {
    Animate(0, OPEN_TIME, 1, 0, Ease::easeInBack, {this, &GrombleCollaboDialog::CloseComplete});
}

void GrombleCollaboDialog::Animate(float alpha, float fadeTime, float fromScale, float toScale, Ease ease,
                                   Action onEnd) {
    isDialogAnimation = true;
    // Old tweens are stopped first, so a colour or scale still in motion cannot work against the
    // new one.
    Tween::Stop(backGround->node);
    Tween::ColorTo(backGround->node,
                   {COLOR = backGround->GetColor().WithAlpha(alpha), TIME = fadeTime, IGNORE_TIME_SCLAE = true});
    Tween::Stop(dialog);
    dialog.SetLocalScale({fromScale, fromScale, 1});
    Tween::ScaleTo(dialog, {X = toScale, Y = toScale, TIME = OPEN_TIME, EASE_TYPE = ease, IGNORE_TIME_SCLAE = true,
                            CALL_END_METHOD = std::move(onEnd)});
}

void GrombleCollaboDialog::OpenComplete() {
    isDialogAnimation = false;
}

void GrombleCollaboDialog::CloseComplete() {
    backGround->node.SetActive(false);
    dialog.SetActive(false);
    if (directionalLight) directionalLight.SetActive(false);
    isDialogAnimation = false;
    // The layer is given up last, after the nodes are off and the animation flag is clear.
    SceneManager::Instance()->CloseComplete({this, &GrombleCollaboDialog::LayerEnd});
}

bool GrombleCollaboDialog::IsOpen() const {
    return backGround->node.IsActiveSelf();
}

bool GrombleCollaboDialog::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &GrombleCollaboDialog::LayerEnd});
}

void GrombleCollaboDialog::LayerEnd(LayerCloseType) {
    // Goes through the button's checks, so a close request during an animation is dropped.
    ClickReturnButton();
}

void GrombleCollaboDialog::ClickReturnButton() {
    if (IsActive() && IsOpen() && !isDialogAnimation) Close();
}

void GrombleCollaboDialog::ClickDLGromble() {
    // A press while another layer is on top does nothing.
    if (!IsActive()) return;
    Platform::OpenUrl(fmt::format("{}{}&hl={}", Platform::GetSettings().androidStoreBase, GROMBLE_PACKAGE,
                                  Define::IsEnglishLanguage() ? "en" : "jp"));
}

void GrombleCollaboDialog::ClickDLQuillet() {
    if (IsActive()) HouseAdManager::Instance()->OpenRecommendAppStore(HouseAdManager::HouseAdType::QUILLET);
}

void GrombleCollaboDialog::ClickDLYarvik() {
    if (IsActive()) HouseAdManager::Instance()->OpenRecommendAppStore(HouseAdManager::HouseAdType::YARVIK);
}

}  // namespace brisken
