#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// Gives the camera of its object the language's background colour, but only when asked.
class CameraLocalizer : public Component {
public:
    Color m_JapaneseColor, m_EnglishColor;

    void UpdateColor();
    void SetBackColor(Color color);
};

}  // namespace brisken
