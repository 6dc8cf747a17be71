#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Base of the components that adapt their object to the stored language each time it is enabled.
class UiLocalizer : public Component {
public:
    // Makes the help show its English pages in any language.
    static constexpr bool isDebug = false;

    virtual void Localize(bool /*isEnglish*/) {}

    void OnEnable() override;
};

// A sprite's English variant is switched by its UiSpriteController, so this one has nothing to add.
using UiSpriteLocalizer = UiLocalizer;

}  // namespace brisken
