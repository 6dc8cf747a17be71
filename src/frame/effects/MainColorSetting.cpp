/*
 * Applies the main colour once, on creation: to a camera's background, or through the object's
 * drawable, which must already be there by then.
 */
#include "frame/effects/MainColorSetting.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace brisken {

void MainColorSetting::OnCreate() {
    switch (objType) {
        case ObjectType::NONE:
        case ObjectType::LIGH: break;  // the toon light has no colour
        case ObjectType::CAMERA: node.Get<Camera>()->backgroundColor = MainColor(); break;
        default: node.Get<Drawable>()->SetColor(MainColor());
    }
}

}  // namespace brisken
