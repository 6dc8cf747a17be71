#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Button;
class Sprite;
class Text;
class UiSpriteController;

// What every button carries; the kit's functions make them. Whether a press is accepted, and its sound, are the
// handler's business. Without a sprite, writes to the picture and colour do nothing.
class UiButtonController : public Component {
public:
    Ref<Text> text;          // the caption, if any
    Ref<Sprite> textSprite;  // the icon, if any
    Node face;               // the object with the sprite, when it is not the button's own
    float targetScale = 1.1f;
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;

    // A template's wiring, which RemoveClickEvent leaves in place.
    void Bind(Action handler);
    void AddClickEvent(Action listener);
    // Without an argument, removes all that were added.
    void RemoveClickEvent(const Action& listener = {});
    void ButtonClick();
    // Sends clicks there instead of to ButtonClick.
    void SetTartget(Action target);

    void ButtonInit();
    Ref<Button> GetButton();
    Ref<Sprite> GetSprite();
    Ref<Text> GetText() const { return text; }
    Ref<Sprite> TextSprite() const { return textSprite; }

    std::string TextureName();
    void SetTextureName(std::string_view name);
    void SetTextureNameDown(std::string_view name);
    void SetTextureNamePressed(std::string_view name);
    void SetTextureNameUp(std::string_view name);

    Color GetColor();
    void SetColor(Color color);
    float ColorR() { return Channel(&Color::r); }
    float ColorG() { return Channel(&Color::g); }
    float ColorB() { return Channel(&Color::b); }
    float ColorA() { return Channel(&Color::a); }
    void SetColorR(float r) { SetChannel(&Color::r, r); }
    void SetColorG(float g) { SetChannel(&Color::g, g); }
    void SetColorB(float b) { SetChannel(&Color::b, b); }
    // Also fades the caption and the icon.
    void SetColorA(float a);

    void OnCreate() override;

private:
    bool SpriteInit();
    void NameAfterFirstListener();
    float Channel(float Color::*channel);
    void SetChannel(float Color::*channel, float value);

    Ref<Button> button;
    Ref<UiSpriteController> sprite;
    Event<> boundEvent, clickEvent;
};

}  // namespace brisken
