/*
 * Lets stage surfaces act on the shuttle or on the player's racket when the shuttle touches them.
 * The engine's trigger and collision callbacks all lead to HitCheck, which ignores stays and nodes
 * without the ball tag, so a lasting contact acts once, on entry.
 */
#include "challenge/BallOperation.h"

#include <string>

#include "challenge/ChallengeKit.h"
#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "rally/racket/Racket.h"

namespace brisken {

void BallOperation::HitCheck(Node _obj, bool _enter) {
    if (!_enter || _obj.Tag() != GameDataParams::TAG_BALL) return;
    const Ref<ChallengeBall> ball = ChallengeKit::Shuttle();
    if (!ball) return;
    // The reset must precede the addition: with both set, the old count is dropped and
    // ADD_BOUND_CNT still counts. The other way round the addition would be lost.
    if (IS_HIT_BOUND_RESET) {
        Log::Info("バウンド回数リセット");
        ball->ResetBoundCnt();
    }
    if (ADD_BOUND_CNT > 0) {
        Log::Info("バウンド回数加算 : " + std::to_string(ADD_BOUND_CNT));
        ball->AddBoundCnt(ADD_BOUND_CNT);
    }
}

void BallOperation::OnTriggerEnter(Collider& other) {
    HitCheck(ChallengeKit::OwnerOf(other), true);
}

void BallOperation::OnCollisionEnter(const Collision& collision) {
    HitCheck(collision.node, true);
}

void BallOperation::OnTriggerStay(Collider& other) {
    HitCheck(ChallengeKit::OwnerOf(other), false);
}

void BallOperation::OnCollisionStay(const Collision& collision) {
    HitCheck(collision.node, false);
}

void RacketOperation::HitCheck(Node _obj, bool _enter) {
    if (!_enter || !IS_DONT_RECEIVE || _obj.Tag() != GameDataParams::TAG_BALL) return;
    // This only switches receiving off; nothing in this class switches it on again.
    if (const Ref<Racket> racket = ChallengeKit::PlayerRacket()) racket->SetIsReceiveEnable(false);
}

void RacketOperation::OnTriggerEnter(Collider& other) {
    HitCheck(ChallengeKit::OwnerOf(other), true);
}

void RacketOperation::OnCollisionEnter(const Collision& collision) {
    HitCheck(collision.node, true);
}

void RacketOperation::OnTriggerStay(Collider& other) {
    HitCheck(ChallengeKit::OwnerOf(other), false);
}

void RacketOperation::OnCollisionStay(const Collision& collision) {
    HitCheck(collision.node, false);
}

}  // namespace brisken
