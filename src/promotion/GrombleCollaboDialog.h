#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "frame/LayerClose.h"

namespace brisken {

class UiSpriteController;

// Advertises the collaboration with Gromble. It opens by itself wherever its template is instantiated.
class GrombleCollaboDialog : public Component {
public:
    static constexpr char TEMPLATE[] = "GrombleCollaboDialog";

    Ref<UiSpriteController> backGround;
    Node dialog;
    float OPEN_TIME = 0.5f;
    float FADE_ALPHA = 0.5f;
    Node directionalLight;  // optional; on while the dialog is open

    void Open();
    void Close();
    bool IsOpen() const;
    bool IsActive();
    void LayerEnd(LayerCloseType closeType);

    void ClickReturnButton();
    void ClickDLGromble();
    void ClickDLQuillet();
    void ClickDLYarvik();

    void OnStart() override { Open(); }

private:
    void Animate(float alpha, float fadeTime, float fromScale, float toScale, Ease ease, Action onEnd);
    void OpenComplete();
    void CloseComplete();

    bool isDialogAnimation = false;
};

}  // namespace brisken
