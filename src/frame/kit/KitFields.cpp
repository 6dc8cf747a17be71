/*
 * Builds the two kit parts that hold a player's input, a text field and a toggle. Each stacks its
 * pictures and texts on one node by small steps in z, where smaller is nearer, and then hands them
 * to the engine component that shows and changes them. The touch area lies on that same node and
 * is kept at least MIN_TOUCH_SIZE tall.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"

namespace brisken::kit {
namespace {

constexpr float SHADOW_MARGIN = 14;  // as in every kit picture that has room for a shadow
constexpr float FIELD_PADDING = 22;  // from the well's left edge to the text
constexpr float RIM = 6;             // the well's beige rim around the white
constexpr float PRESSED_DEPTH = 4;   // a toggle that is on sits this much lower
constexpr Color PLACEHOLDER = Color::Hex(0xA08E7A);

Ref<Sprite> AddShape(Node node, std::string_view picture, Vec2 size, float zoom = 1) {
    const Ref<Sprite> sprite = node.Add<Sprite>(picture);
    // The margin is scaled along with the rest, so the shape fills `size` and the shadow falls
    // outside it.
    sprite->size = size / zoom + 2 * SHADOW_MARGIN;
    sprite->scale = {zoom, zoom, 1};
    return sprite;
}

}  // namespace

Ref<TextField> InputField(Node parent, const InputFieldOptions& options) {
    const Node node = parent.AddChild("InputField", options.at);
    AddShape(node, "kit_inset", options.size);
    // Smaller by the rim on every side: a field of 360 by 88 gets a white well of 348 by 76.
    AddShape(node.AddChild("Well", {0, 0, -0.01f}), "kit_plate", options.size - 2 * RIM);
    node.Add<TouchArea>(Vec2(options.size.x, std::max(options.size.y, MIN_TOUCH_SIZE)));

    const float fontSize = options.fontSize > 0 ? options.fontSize : std::round(options.size.y * 0.44f);
    // Text, placeholder and caret all start here. A field 360 wide has it at -158 and leaves 316
    // for the text.
    const float left = -options.size.x / 2 + FIELD_PADDING;
    const float width = options.size.x - 2 * FIELD_PADDING;
    const Ref<TextField> field = node.Add<TextField>();
    field->targetScale = 1.03f;
    field->contentType = options.contentType;
    field->characterLimit = options.characterLimit;
    field->textComponent = AddText(node, "", {left, 0, -0.02f}, LeftAligned(BodyStyle(fontSize, width)));
    if (!options.placeholder.empty()) {
        field->placeholder =
            AddText(node, options.placeholder, {left, 0, -0.02f}, LeftAligned(BodyStyle(fontSize, width, PLACEHOLDER)));
    }
    field->caret =
        AddSprite(node, pictures::WHITE, {.at = {left, 0, -0.03f}, .size = Vec2(4, fontSize * 1.15f), .color = ORANGE})
            ->node;
    // The caret starts hidden.
    field->caret.SetActive(false);
    return field;
}

Ref<Toggle> ToggleButton(Node parent, const ToggleOptions& options) {
    const Node node = parent.AddChild("ToggleButton", options.at);
    const float zoom = std::min(std::min(options.size.x, options.size.y) / 88.f, 1.3f);
    AddShape(node, "kit_button_paper", options.size, zoom);
    node.Add<TouchArea>(Vec2(std::max(options.size.x, MIN_TOUCH_SIZE), std::max(options.size.y, MIN_TOUCH_SIZE)));

    const Ref<Toggle> toggle = node.Add<Toggle>();
    toggle->targetScale = 1.05f;
    // The orange picture covers the paper one while on. It is 4 units shorter and its middle 4
    // lower, so at a height of 88 its top drops by 6 and its bottom by 2. The caption belongs to
    // the parent, in front of both, and stays put.
    toggle->graphic = node.AddChild("On", {0, -PRESSED_DEPTH, -0.01f});
    AddShape(toggle->graphic, "kit_button_orange", options.size - Vec2(0, PRESSED_DEPTH), zoom);
    AddText(node, options.caption, {0, 2, -0.02f},
            CaptionStyle(std::round(options.size.y * 0.4f), options.size.x - 32));
    toggle->graphic.SetActive(options.on);
    toggle->SetIsOn(options.on);
    return toggle;
}

}  // namespace brisken::kit
