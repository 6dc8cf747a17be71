#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

class FireWorksManager;
class ParticleController;
class Text;
class TournamentRewardDialog;
class UiSlicedController;
class UiSpriteController;

// Celebrates a championship: fireworks over a darkened screen with the champion's name, a fanfare, the
// navigator's congratulation, the reward dialog, the points and a last tap that closes it all.
class VictoryProduction : public Component {
public:
    Ref<FireWorksManager> fireWorksManager;
    Ref<UiSpriteController> fireWorksManagerFade;  // the backdrop; it takes the taps
    Ref<ParticleController> victoryEffect;
    Ref<UiSlicedController> victoryUserNameBack;
    Ref<Text> victoryUserName;
    Node navigatorAnchor;
    Ref<UiSpriteController> navigatorBack;
    Ref<TournamentRewardDialog> tournamentRewardDialog;
    Node tapHint;  // up while the production waits for a tap
    Action OnFinishProduction;

    void Play(float delay, std::string tournamentName, Action onFinishProduction);
    void SettingCreateFireworksType();
    // Everything hidden, as after a visit left in the middle.
    void Reset();
    static float Fade(Ref<UiSpriteController> sprite, float alpha, float time);
    static float Fade(Ref<Text> text, float alpha, float time);
    Routine TournamentVictoryRoutine(float delay, std::string tournamentName);

    void OnEnable() override;
};

}  // namespace brisken
