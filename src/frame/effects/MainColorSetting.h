#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// Gives a part of its object the game's main colour.
class MainColorSetting : public Component {
public:
    enum class ObjectType {
        NONE,
        CAMERA,
        TOOLKIT_SPRITE,
        RICH_TEXT,
        SPRITE_RENDERER,
        CANVAS_IMAGE,
        RENDERER,
        GUI_TEXTURE,
        GUI_TEXT,
        TEXT_MESH,
        LIGH,
    };

    ObjectType objType = ObjectType::NONE;

    static constexpr Color MainColor() { return Color::Bytes(255, 108, 0); }

    void OnCreate() override;
};

}  // namespace brisken
