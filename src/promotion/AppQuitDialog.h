#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// Asks whether to leave the game, around a house ad. It is not on the layer stack and reads the back key itself.
class AppQuitDialog : public Component {
public:
    Node dialogAnchor;
    Ref<Sprite> adImage;

    void SetHouseAdData(std::string tex, std::string url);  // for the next opening
    void Show(bool show);
    void Hide() { Show(false); }
    bool IsShow() const { return isShow; }

    void ClickAdBtn();
    void ClickCancelBtn();
    void ClickAppQuitBtn();

    void OnUpdate() override;
    void OnDisable() override { Hide(); }

private:
    // The title screen reacts to the same press of the back key; this keeps one press from both opening and closing.
    static constexpr float PUSH_GUARD = 0.1f;

    std::string adTex, adUrl, showAdUrl;
    bool isShow = false;
    float pushInterval = PUSH_GUARD;
};

}  // namespace brisken
