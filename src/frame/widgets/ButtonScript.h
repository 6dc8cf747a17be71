#pragma once

#include <vector>

#include "frame/widgets/UiButtonController.h"

namespace brisken {

// A button with further parts that take its colour and alpha.
class ButtonScript : public Component {
public:
    Ref<UiButtonController> button;
    std::vector<Ref<UiSpriteController>> spriteParts;  // plain and sliced
    std::vector<Ref<Text>> textParts;

    Ref<UiButtonController> GetButton() const { return button; }
    Color GetColor() const { return button->GetColor(); }
    void SetColor(Color color);
    float Alpha() const { return button->ColorA(); }
    void SetAlpha(float alpha);
    std::string TextureName() const { return button->TextureName(); }
    void SetTextureName(std::string_view name) { button->SetTextureName(name); }
};

}  // namespace brisken
