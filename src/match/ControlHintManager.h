#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// The finger that shows how to serve, over and over, until the player touches the screen.
class ControlHintManager : public Component {
public:
    enum class TossHintState { NONE, FADE_IN, MOVE, FADE_OUT, STOP };

    Ref<Sprite> singleFinger;
    std::array<Node, 2> tossHintMoveAnchors;  // where the slide starts and ends
    float tossHintExpandChangeScale = 0.25f;  // how much larger the finger is when invisible
    float tossHintFadeTime = 0.5f;
    float tossHintMoveTime = 1.5f;

    void ShowTossHint();
    void StopTossHint();  // fades out
    void HideTossHint();  // at once

    void OnUpdate() override { TossHintAnimation(); }

private:
    void TossHintAnimation();
    void Enter(TossHintState state, float delay);
    void SetPresence(float alpha);
    void PlaceFinger(float timePer);

    TossHintState tossHintState = TossHintState::NONE;
    float tossHintTime = 0;
    float tossHintDelayTime = 0;  // still to pass before the state proceeds
};

}  // namespace brisken
