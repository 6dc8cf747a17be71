#pragma once

#include <array>

#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"
#include "frame/LayerClose.h"

namespace brisken {

class ParticleSystem;
class Sprite;
class Text;
class UiClippedController;

// A result screen for a rival battle: it reads who won, records it for the lobby's upload, plays a win or a lose
// production with an effect and a cheer, and shows both players' names and titles with a winner's and a loser's mark.
// Nothing opens it yet; it expects Open once the match has stored its outcome, with its object enabled.
class OnlineResultManager : public Component {
public:
    Ref<UiClippedController> areaNo, areaName;  // the area picture, named "area" and two digits
    Ref<Sprite> resultSprite;
    std::array<Ref<Text>, 2> playerNameText;  // the player's, then the rival's; drawn literally
    std::array<Ref<Text>, 2> achieveNameText;
    std::array<Ref<Sprite>, 2> resultMark;
    Node finalResultText;
    std::array<Template, 2> resultEffect;  // of a win and of a loss
    Node resultEffectAnchor;
    Ref<ParticleSystem> backWinEffect, backEffect;

    void Open();
    // Its close handler is the top of the layer stack.
    bool IsActive();
    void ClickCloseButton();
    void ClickTwitterButton();
    void ClickLineButton();
    void LayerEnd(LayerCloseType _closeType);

    void OnEnable() override;

private:
    void WinProduction();
    void LoseProduction();
    void SetAlpha(float alpha);
    Routine PlayEffect(float wait, int effectNo);
};

}  // namespace brisken
