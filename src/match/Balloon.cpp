/*
 * Picks a random line for the scene, sizes the balloon to it and runs a routine that pops the
 * balloon up, holds it and shrinks it away. The arrays of roots, sprites and texts share one
 * index, the Type chosen from the player and the match. Init puts the balloons into the same
 * collapsed state that a showing ends in.
 */
#include "match/Balloon.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "match/BalloonTextData.h"
#include "match/Motions.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

constexpr float MAX_POP_DELAY = 0.1f;
constexpr float POP_TIME = 0.5f;
constexpr float STAY_TIME = 1.4f;
constexpr float SHRINK_TIME = 0.1f;
constexpr float HIDE_DELAY = 0.11f;

std::string_view PickLine(Balloon::Scene scene) {
    switch (scene) {
        case Balloon::Scene::POINT_GET: return Random::Pick(BalloonTextData::PointGet);
        case Balloon::Scene::POINT_LOSS: return Random::Pick(BalloonTextData::PointLoss);
        case Balloon::Scene::MISS_RECEIVE: return Random::Pick(BalloonTextData::MissReceive);
        case Balloon::Scene::WIN: return Random::Pick(BalloonTextData::Win);
        case Balloon::Scene::LOSE: return Random::Pick(BalloonTextData::Lose);
    }
    return {};
}

void Collapse(Node root) {
    Tween::Stop(root);
    root.SetLocalScale(SHRUNK_AWAY);
    root.SetActive(false);
}

}  // namespace

void Balloon::Init() {
    for (Node root : arrayRootBalloon) Collapse(root);
}

void Balloon::Show(int focusPlayer, Scene scene) {
    const std::string_view line = PickLine(scene);
    const Type type = focusPlayer == 0                 ? FRONT_PLAYER
                      : CAC::MGM()->IsTwoPersonMatch() ? BACK_PLAYER_MULTI
                                                       : BACK_PLAYER_SINGLE;
    Sprite& body = *arraySpBalloon[type];
    // Three characters such as よし！ give a width of 72 + 38 * 3 = 186; the height is kept.
    body.size = Vec2(TEXT_BASE_SIZE + TEXT_OFFSET * strings::Length(line), body.Size().y);
    arrayText[type]->SetText(line);
    StartRoutine(BalloonMove(type));
}

Routine Balloon::BalloonMove(int idx) {
    const Node root = arrayRootBalloon[idx];
    root.SetLocalScale(SHRUNK_AWAY);
    root.SetActive(true);
    co_await Seconds(Random::Range(0.f, MAX_POP_DELAY));
    ScaleFlatTo(root, 1, POP_TIME, Ease::easeOutBack);
    // Counted from the start of the pop: 0.5 of the 1.4 seconds go to growing, which leaves 0.9 at
    // full size.
    co_await Seconds(STAY_TIME);
    ScaleFlatTo(root, 0, SHRINK_TIME, Ease::easeInQuart);
    // Slightly longer than the shrink of 0.1, so the tween can finish before Collapse stops it.
    co_await Seconds(HIDE_DELAY);
    Collapse(root);
}

}  // namespace brisken
