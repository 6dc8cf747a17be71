/*
 * Joins a Button, which handles the press, with the sprite that shows it. A click goes from the
 * Button's onClick to ButtonClick, which runs the bound handlers and then the added listeners.
 * Both the Button and the sprite wrapper are fetched on first need, so callers can use the methods
 * before OnCreate. Each change to the listeners also updates the Button's finalHandler.
 */
#include "frame/widgets/UiButtonController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {

void UiButtonController::OnCreate() {
    ButtonInit();
}

void UiButtonController::ButtonInit() {
    // The settings below are copied once; changing the fields after this has no effect on the
    // Button.
    if (button) return;
    button = node.GetOrAdd<Button>();
    button->targetScale = targetScale;
    button->scaleTime = scaleTime;
    button->pressedWaitTime = pressedWaitTime;
    button->onClick = {this, &UiButtonController::ButtonClick};
    // Handlers may have been added before the Button existed, when there was nowhere to store the
    // first one.
    NameAfterFirstListener();
}

Ref<Button> UiButtonController::GetButton() {
    ButtonInit();
    return button;
}

void UiButtonController::Bind(Action handler) {
    boundEvent.Add(std::move(handler));
    NameAfterFirstListener();
}

void UiButtonController::AddClickEvent(Action listener) {
    clickEvent.Add(std::move(listener));
    NameAfterFirstListener();
}

// An empty listener clears the added ones; those from Bind stay in either case.
void UiButtonController::RemoveClickEvent(const Action& listener) {
    if (listener) {
        clickEvent.Remove(listener);
    } else {
        clickEvent.Clear();
    }
    NameAfterFirstListener();
}

void UiButtonController::NameAfterFirstListener() {
    if (!button) return;
    // A bound handler takes precedence over an added one, in line with the order in ButtonClick.
    // With neither, finalHandler becomes empty.
    const std::vector<Action>& listeners = (boundEvent.Listeners().empty() ? clickEvent : boundEvent).Listeners();
    button->finalHandler = listeners.empty() ? Action() : listeners.front();
}

void UiButtonController::ButtonClick() {
    boundEvent();
    clickEvent();
}

// The listeners stay stored, but the Button no longer calls them.
void UiButtonController::SetTartget(Action target) {
    GetButton()->onClick = std::move(target);
    button->finalHandler = {};
}

// Looks on face if it is set, otherwise on the button's own object. It tries again at each call
// until a sprite turns up, then keeps that wrapper even if face changes.
bool UiButtonController::SpriteInit() {
    const Node drawn = face ? face : node;
    if (!sprite && drawn.Get<Sprite>()) sprite = drawn.GetOrAdd<UiSpriteController>();
    return static_cast<bool>(sprite);
}

Ref<Sprite> UiButtonController::GetSprite() {
    return SpriteInit() ? sprite->GetSprite() : Ref<Sprite>();
}

std::string UiButtonController::TextureName() {
    return SpriteInit() ? sprite->TextureName() : "";
}

void UiButtonController::SetTextureName(std::string_view name) {
    if (SpriteInit()) sprite->SetTextureName(name);
}

// The pictures for the press states belong to the Button, so these three setters work without a
// sprite.
void UiButtonController::SetTextureNameDown(std::string_view name) {
    GetButton()->downPicture = name;
}

void UiButtonController::SetTextureNamePressed(std::string_view name) {
    GetButton()->pressedPicture = name;
}

void UiButtonController::SetTextureNameUp(std::string_view name) {
    GetButton()->upPicture = name;
}

Color UiButtonController::GetColor() {
    return SpriteInit() ? sprite->GetColor() : colors::WHITE;
}

void UiButtonController::SetColor(Color color) {
    if (SpriteInit()) sprite->SetColor(color);
}

// Without a sprite each channel reads 0, although GetColor then gives white.
float UiButtonController::Channel(float Color::*channel) {
    return SpriteInit() ? sprite->GetColor().*channel : 0;
}

void UiButtonController::SetChannel(float Color::*channel, float value) {
    if (SpriteInit()) sprite->GetSprite()->color.*channel = value;
}

void UiButtonController::SetColorA(float a) {
    SetChannel(&Color::a, a);
    // The caption and icon fade even when the button has no sprite of its own.
    if (text) text->SetAlpha(a);
    if (textSprite) textSprite->SetAlpha(a);
}

}  // namespace brisken
