#pragma once

#include <algorithm>

#include "engine/ui/Text.h"

namespace brisken {

// Keeps the text of its object at one drawn size, whatever its font size.
class FontScalable : public Component {
public:
    static constexpr float MIN_FONT_SIZE = 12;
    static constexpr float DRAWN_SIZE = 12.8f;

    float fontScale = 1;

    void OnUpdate() override {
        TextStyle& style = node.Get<Text>()->style;
        style.fontSize = std::max(MIN_FONT_SIZE, style.fontSize);
        style.characterSize = DRAWN_SIZE / style.fontSize * fontScale;
    }
};

}  // namespace brisken
