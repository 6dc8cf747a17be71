#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

// Reads the running game the way a player would.
namespace brisken::screen_reader {

struct ButtonView {
    Ref<Button> button;
    // After its handler: "ClickAreaButton(5)". A button without a method to name has its object's name.
    std::string name;
    std::string owner;                  // the handler's class
    std::vector<std::string> captions;  // the texts on it
    Vec2 center;                        // in layout units

    // The bound number may be left out, and the class may be put in front: "Scene_Title::ClickStartButton".
    bool HasName(std::string_view wanted) const;
    bool HasCaption(std::string_view wanted) const;
    std::string Caption() const;
};

// Those that are at rest, with their centre on the screen and not covered. None while a fade runs.
std::vector<ButtonView> TappableButtons();
std::optional<ButtonView> FindButton(std::string_view name);  // among those
std::vector<std::string> VisibleTexts();                      // without markup
bool ShowsText(std::string_view part);
std::vector<std::string> PlayingSounds();

std::string SceneName();  // the live slot, or "SPLASH" before there is one
bool IsSceneName(std::string_view name);
bool IsFading();
int LayerCount();

Vec2 LayoutToPixels(Vec2 point);

}  // namespace brisken::screen_reader
