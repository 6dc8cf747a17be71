#pragma once

#include "engine/render/Drawable.h"

namespace brisken {

// Colours what its object draws, when it is created.
class TextColor : public Component {
public:
    explicit TextColor(Color color = {}) : mColor(color) {}

    Color mColor;

    void OnCreate() override { node.Get<Drawable>()->SetColor(mColor); }
};

}  // namespace brisken
