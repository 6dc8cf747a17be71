#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Text;
class UiSlicedController;
class UiSpriteController;

// Tells two people whose turn it is to pick a racket.
class PleaseChoiceRacket : public Component {
public:
    Ref<Text> pleaseText;
    Ref<UiSlicedController> back;  // starts with the first person's picture, whose name holds a "1"
    Ref<UiSpriteController> backCover;
    std::array<Color, 4> PLAYER_COLOR;

    void SetPlayer(int no);

    void OnCreate() override;

private:
    std::string backBaseName;
};

}  // namespace brisken
