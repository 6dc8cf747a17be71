#pragma once

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class UiSpriteController;

// Base of the popups that carry their own content. It takes the top of the layer stack while it is up, and works
// while the game is paused. Keep it on an object that stays active, above `dialog`.
class SimpleDialogBase : public Component {
public:
    Ref<UiSpriteController> backGround;  // optional; dims the screen
    Node dialog;
    float OPEN_TIME = 0.5f;
    float FADE_ALPHA = 0.5f;
    Action OnOpenComplete, OnCloseComplete;

    void SetDialog(Node panel) { dialog = panel; }
    Node GetDialog() const { return dialog; }

    void Open();
    void Close();
    bool IsOpen() const { return dialog.IsActiveSelf(); }
    bool IsDialogAnimation() const { return isDialogAnimation; }
    // Its close handler is the top of the layer stack.
    bool IsActive();
    bool IsBtnActive() { return IsActive() && IsOpen() && !isDialogAnimation; }

    void ClickReturnButton();
    void LayerEnd(LayerCloseType closeType);
    void OpenLayer();
    void OpenComplete();
    void CloseComplete();

private:
    bool isDialogAnimation = false;
    bool addLayer = false;
};

}  // namespace brisken
