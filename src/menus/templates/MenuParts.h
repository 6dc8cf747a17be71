#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "menus/racket/ParamGauge.h"

namespace brisken {

class HelpPanel;
class OptionButton;
class ScrollManager;

// A dim backdrop that is also a button.
Node AddTapBackdrop(Node parent, float z, float alpha, Action onClick);
// A picture that has an English variant.
Ref<Sprite> AddLocalSprite(Node parent, std::string_view picture, const SpriteOptions& options = {});
// A small button that only a developer's build shows.
Node AddDebugButton(Node parent, At at, std::string_view caption, Action onClick);
// The gear with its balloon. Its popup opens in the middle of `screen`.
Ref<OptionButton> AddOptionButton(Node screen, At at);

// A screen's help, hidden, with the pictures `stem`0 and `stem`1. A tap anywhere calls `onTurn`.
Ref<HelpPanel> AddHelpPanel(Node screen, std::string_view stem, Action onTurn);
// A list that a finger drags sideways within a band across the screen. Its cells go on its scrollObj.
Ref<ScrollManager> AddSideList(Node parent, float y, float height);
void AddScrollBar(Ref<ScrollManager> list, float y);
// The rim round a list's chosen cell.
Node AddSelectFrame(Node parent, Vec2 cellSize);
// Swallows every touch meant for the screen once it is shown.
Node AddTouchBlock(Node screen);
// The round buttons of a screen's upper corners.
Node AddHomeButton(Node screen, Action onClick);
void AddHelpButton(Node screen, Action onClick);

// One of a racket's parameters: its caption above a track, with the bar inside the track's rim.
struct GaugeLook {
    Vec2 track;
    float captionY;  // the caption's middle above the track's
    float fontSize;
};
Ref<ParamGauge> AddParamGauge(Node parent, float y, const char* label, Color color, ParamGauge::GaugeType type,
                              const GaugeLook& look);

void AddHelpPages(Node main);

void RegisterTitleTemplates();
void RegisterLoginBonusTemplates();
void RegisterRacketSelectTemplates();
void RegisterAreaSelectTemplates();
void RegisterMultiMenuTemplates();
void RegisterNavigationTemplates();

}  // namespace brisken
