#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace brisken {

class OptionButton;

// A dim backdrop that is also a button.
Node AddTapBackdrop(Node parent, float z, float alpha, Action onClick);
// A picture that has an English variant.
Ref<Sprite> AddLocalSprite(Node parent, std::string_view picture, const SpriteOptions& options = {});
// A small button that only a developer's build shows.
Node AddDebugButton(Node parent, At at, std::string_view caption, Action onClick);
// The gear with its balloon. Its popup opens in the middle of `screen`.
Ref<OptionButton> AddOptionButton(Node screen, At at);

void AddHelpPages(Node main);

void RegisterTitleTemplates();
void RegisterLoginBonusTemplates();

}  // namespace brisken
