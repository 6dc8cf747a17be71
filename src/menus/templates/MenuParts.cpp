#include "menus/templates/MenuParts.h"

#include "devtools/DebugObject.h"
#include "frame/kit/Kit.h"

namespace brisken {

Node AddTapBackdrop(Node parent, float z, float alpha, Action onClick) {
    const Ref<UiSpriteController> backdrop = kit::Backdrop(parent, {.z = z, .alpha = alpha});
    kit::PictureButton(backdrop->node, {.size = backdrop->GetSprite()->Size(), .pressScale = 1, .onClick = onClick});
    return backdrop->node;
}

Ref<Sprite> AddLocalSprite(Node parent, std::string_view picture, const SpriteOptions& options) {
    const Ref<UiSpriteController> sprite = AddUiSprite(parent, picture, options);
    sprite->ENGLISH_CHANGE_FLG = true;
    return sprite->GetSprite();
}

Node AddDebugButton(Node parent, At at, std::string_view caption, Action onClick) {
    const Node button =
        kit::Button(parent,
                    {.at = at, .size = {130, 56}, .tone = kit::Tone::Grey, .caption = caption, .onClick = onClick})
            ->node;
    button.Add<DebugObject>();
    return button;
}

}  // namespace brisken
