#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Ball;
class DeskScript;
class UiSpriteController;

// Shows on the desk where the shuttle will come down, the larger the higher it flies.
class LandingMark : public Component {
public:
    Ref<UiSpriteController> mark, ring;  // the ring is the mark's child
    float forecastDropPosMarkRotSpeed = 80;

    // To be called every frame while it should show.
    void Follow(const Ball& ball, const DeskScript& desk, int hitterNo);
    void Hide() { node.SetActive(false); }

    void OnCreate() override;

private:
    float forecastDropPosMarkDefAlpha = 1;
};

}  // namespace brisken
