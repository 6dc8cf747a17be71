#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ParticleController;
class ParticleSystem;
class Text;
class UiSlicedController;
class UiSpriteController;

// Marks the player's elimination: the round and the name under spotlights, falling letters and a jingle, then the
// navigator's regret and encouragement. It plays only when a defeat was set up since the screen was enabled.
class LoseProduction : public Component {
public:
    Ref<UiSlicedController> battleDataTextBack;
    Ref<Text> battleDataText;
    Ref<UiSpriteController> back;  // takes the taps
    Ref<UiSpriteController> navigatorBack;
    Ref<ParticleSystem> vsProduction;
    std::vector<Node> vsTextAnchor;  // one a letter
    std::vector<Ref<ParticleController>> vsText;
    Ref<UiSlicedController> userNameBack;
    Ref<Text> userNameText;
    std::vector<Node> spotLight;  // grown along their local x
    Ref<UiSpriteController> ball;
    Node navigatorAnchor;
    Node tapHint;  // up while the production waits for a tap
    Action OnFinishProduction;
    bool isActive = false;

    static constexpr float LETTER_DROP = 400;

    void SetData(int battleNum, int battleNo, std::string userName);
    void Play(float delay, Action onFinishProduction);
    void Reset();
    static float Fade(Ref<UiSpriteController> sprite, float alpha, float time);
    static float Fade(Ref<Text> text, float alpha, float time);
    Routine BattleStartProductionRoutine(float delay);

    void OnEnable() override;
};

}  // namespace brisken
