#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class ParticleSystem;
class Scene_MiniGame;
class Text;

// Pays the roulette's prize and shows it, with the boy's opinion of it.
class MiniGameResult : public Component {
public:
    static constexpr float SECOND_CRACKER_DELAY = 0.425f;

    Node resultObj, charaAnchor;
    Ref<Text> scoreText;  // its markup sets the unit at font size 1000
    Ref<Text> pointText;
    Ref<Scene_MiniGame> scene_MiniGame;
    Ref<ParticleSystem> confettiEffect, crackerEffect;

    void ShowResult(int point);
    void HideResult();
    void PlayWinEffect();
    void StopWinEffect();
    void ClickTitleButton();

    void OnEnable() override { HideResult(); }
    void OnStart() override { HideResult(); }
    void OnDisable() override;
};

}  // namespace brisken
