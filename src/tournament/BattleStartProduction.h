#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/SoundIndex.h"

namespace brisken {

class ParticleController;
class ParticleSystem;
class Text;
class UiSlicedController;
class UiSpriteController;

// Introduces one of the player's matches: the navigator wishes luck, the two names slide in under the round, a VS
// bursts, and the screen goes black for the match.
class BattleStartProduction : public Component {
public:
    Ref<UiSlicedController> battleDataTextBack;
    Ref<Text> battleDataText;
    Ref<UiSpriteController> back;  // takes the tap
    Ref<UiSpriteController> fade;  // the closing black, cleared by the next Reset
    Ref<ParticleSystem> vsProduction;
    std::vector<Ref<ParticleController>> vsEffect;        // the second one times the explosion
    std::array<Ref<UiSlicedController>, 2> userNameBack;  // side 0 from the left, side 1 from the right
    std::vector<float> userNameBackDefPosX;
    std::array<Ref<Text>, 2> userNameText;
    Node navigatorAnchor;
    Node tapHint;  // up while the production waits for its tap
    Action OnFinishProduction;

    static constexpr float SLIDE_DISTANCE = 500;

    // "決勝戦" for round 3, else e.g. "１回戦 第２試合".
    static std::string RoundText(int battleNum, int battleNo);

    void Play(int battleNum, int battleNo, std::string firstUserName, std::string secondUserName, int playerBenchNo,
              float delay, Action onFinishProduction);
    void Reset();
    static float Fade(Ref<UiSpriteController> sprite, float alpha);
    static float Fade(Ref<Text> text, float alpha);
    Routine BattleStartProductionRoutine(float time);
    Routine SePlayRoutine(Se index, float delay);

    void OnEnable() override;

private:
    void KeepLaidOutPositions();
};

}  // namespace brisken
