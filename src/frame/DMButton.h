#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class UiButtonController;

// One button of the modal dialog.
class DMButton : public Component {
public:
    // Returns whether the press was taken.
    using ButtonCallBack = Delegate<bool(int no)>;

    static constexpr float DEF_CHAR_SIZE = 340;  // in tenths of a unit

    Ref<UiButtonController> button;

    void SetButtonText(std::string_view text, float charSize);
    void SetButtonData(std::string_view text, float charSize, ButtonCallBack callBack);
    // The answer that the back key gives is shown more quietly than the others.
    void SetDeclining();

    Vec2 GetSize() const;
    float GetWidth() const { return GetSize().x; }
    void SetWidth(float width);

    void ClickButton();

private:
    ButtonCallBack mCallBack;
    bool mClick = false;
};

}  // namespace brisken
