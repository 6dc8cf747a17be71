/*
 * Runs the area announcement as one timed routine: the band opens, the title and number hop up and
 * bounce back to rest, and a fade follows. The close method runs about 2 seconds after Show, just
 * before the node is destroyed.
 */
#include "match/EffectAreaNum.h"

#include "engine/ui/Text.h"
#include "match/Motions.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

constexpr float HOP_HEIGHT = 40;
constexpr float LAND_AT = 0.15f;
constexpr float FADE_AT = 1.5f;
constexpr float FADE_TIME = 0.5f;

void Land(Node root, float y, float delay) {
    Tween::MoveTo(root, {Y = y, TIME = 0.5f, DELAY = delay, IS_LOCAL = true, EASE_TYPE = Ease::easeOutBounce});
}

}  // namespace

void EffectAreaNum::Show(CloseMethod method) {
    closeMethod = std::move(method);
    textAreaNum->SetText(std::to_string(CAC::MGM()->SingleAreaNum()));
    StartRoutine(Play());
}

Routine EffectAreaNum::Play() {
    background.SetLocalScale({1, 0, 1});
    Tween::ScaleTo(background, {Y = 1.f, TIME = 0.5f, EASE_TYPE = Ease::easeOutCubic});

    // Read before the hop starts, or a raised height would pass for the resting one. The title's
    // height serves for both roots.
    const float restY = objRootAreaTitle.LocalPosition().y;
    for (Node root : {objRootAreaTitle, objRootAreaNum}) {
        Tween::MoveTo(root, {Y = restY + HOP_HEIGHT, TIME = 0.1f, IS_LOCAL = true, EASE_TYPE = Ease::linear});
    }
    for (Node text : {textAreaTitle->node, textAreaNum->node}) {
        text.SetLocalScale(SHRUNK_AWAY);
        ScaleFlatTo(text, 1, 0.25f, Ease::linear);
    }

    co_await Seconds(LAND_AT);
    Land(objRootAreaTitle, restY, 0.05f);
    Land(objRootAreaNum, restY, 0);
    // FADE_AT counts from the start, and 0.15 of it has passed, so 1.35 is left.
    co_await Seconds(FADE_AT - LAND_AT);
    Tween::ColorTo(node, colors::WHITE.WithAlpha(0), FADE_TIME);
    co_await Seconds(FADE_TIME);
    closeMethod();
    node.Destroy();
}

}  // namespace brisken
