#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

class ParticleController;
class Text;
class UiSlicedController;
class UiSpriteController;

// Announces a tournament: the screen darkens, its name slides up on a headline strip, a burst fires with a
// fanfare, and a tap ends it. The first tournament of a cycle is joined by that tap.
class OpenProduction : public Component {
public:
    Ref<UiSpriteController> fade;  // the backdrop; it takes the closing tap
    Ref<ParticleController> openEffect;
    Ref<UiSlicedController> tournamentNameBack;
    Ref<UiSpriteController> ballSprite;
    Ref<Text> tournamentNameText;
    Node tapHint;  // up while the production waits for its tap
    bool isPlay = true;
    float headLineBackWidth = 0;
    Vec3 headLineBallDefPos;

    void Play(float delay, std::string tournamentName, int tournamentTypeNo, bool firstTournament);
    bool IsPlay() const { return isPlay; }
    void Reset();
    static float Fade(Ref<UiSpriteController> sprite, float alpha, float time);
    static float Fade(Ref<Text> text, float alpha, float time);
    Routine TournamentVictoryRoutine(float time, std::string tournamentName, bool firstTournament);

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace brisken
