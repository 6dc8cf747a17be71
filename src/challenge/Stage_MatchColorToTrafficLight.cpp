/*
 * Turns the panel half round over one second after a shuttle's hit and flips isCorrect when the
 * turn ends. The hit fixes the direction and the starting angle, and Turn works from these each
 * frame. The judging panel checks its list in the same update.
 */
#include "challenge/Stage_MatchColorToTrafficLight.h"

#include "challenge/ChallengePlayerManager.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace brisken {
namespace {

// Without a stock manager, as when the stage is drawn for its thumbnail, no count ever changes.
int StockNum() {
    return ChallengePlayerManager::Exists() ? ChallengePlayerManager::Instance()->GetStockNum() : -1;
}

}  // namespace

void Stage_MatchColorToTrafficLight::OnCollisionEnter(const Collision& collision) {
    if (collision.node.Tag() != GameDataParams::TAG_BALL) return;
    // The stock recorded at the end of a turn bars further hits until the stock changes.
    if (isRotating || StockNum() == oldStockNum) return;
    colHitPos = collision.point;
    rotateMode = colHitPos.x < node.Position().x ? ROTATE_MODE::RIGHT_ROTATE : ROTATE_MODE::LEFT_ROTATE;
    currentAngle_Y = node.Euler().y;
    isRotating = true;
}

void Stage_MatchColorToTrafficLight::OnUpdate() {
    if (isRotating) Turn();
    if (isJudgeObj) Judge();
}

void Stage_MatchColorToTrafficLight::Turn() {
    lerpRate += Time::Delta();
    if (lerpRate >= 1) {
        oldStockNum = StockNum();
        isRotating = false;
        lerpRate = 0;
        isCorrect = !isCorrect;
        // Moving the base by 180 as lerpRate returns to 0 lands the panel exactly, without
        // overshoot. It serves left turns too, since -180 and 180 are the same heading.
        currentAngle_Y += HALF_TURN;
    }
    addAngle = HALF_TURN * lerpRate;
    const float sign = rotateMode == ROTATE_MODE::RIGHT_ROTATE ? 1.f : -1.f;
    node.SetEuler({0, currentAngle_Y + sign * addAngle, 0});
}

void Stage_MatchColorToTrafficLight::Judge() {
    for (const auto& light : stageTrafficLights) {
        if (light && !light->isCorrect) return;
    }
    Scene_Challenge::IsStageClear = true;
}

}  // namespace brisken
