/*
 * Sets the background colour of the camera on its own object, which must have one. UpdateColor
 * chooses by language and passes the colour to SetBackColor, which can also be called directly.
 */
#include "frame/localize/CameraLocalizer.h"

#include "data/Define.h"
#include "engine/render/Camera.h"

namespace brisken {

void CameraLocalizer::UpdateColor() {
    SetBackColor(Define::IsEnglishLanguage() ? m_EnglishColor : m_JapaneseColor);
}

void CameraLocalizer::SetBackColor(Color color) {
    node.Get<Camera>()->backgroundColor = color;
}

}  // namespace brisken
