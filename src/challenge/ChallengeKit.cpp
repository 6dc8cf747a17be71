/*
 * Answers the stage components' questions about the shuttle, the player's racket and contacts, and
 * keeps no state of its own. The shuttle queries build on one another from the one that checks for
 * a player manager, so without a manager the state is NONE and no shuttle is waiting. Failures go
 * straight into the scene's shared flag.
 */
#include "challenge/ChallengeKit.h"

#include "challenge/ChallengeObj.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/AudioManager.h"
#include "rally/racket/Racket.h"

namespace brisken::ChallengeKit {

Ref<ChallengeBall> Shuttle() {
    if (!ChallengePlayerManager::Exists()) return {};
    return ChallengePlayerManager::Instance()->GetBall();
}

ChallengeBall::State ShuttleState() {
    const Ref<ChallengeBall> ball = Shuttle();
    return ball ? ball->GetState() : ChallengeBall::State::NONE;
}

bool IsShuttleWaiting() {
    const ChallengeBall::State state = ShuttleState();
    return state == ChallengeBall::State::STANDBY || state == ChallengeBall::State::SERVE_STANDBY;
}

Ref<Racket> PlayerRacket() {
    // The scene is searched anew on each call and nothing is cached.
    for (const Ref<Racket>& racket : FindAllByType<Racket>()) {
        if (racket->RacketNo() == 0) return racket;
    }
    return {};
}

void RaiseNg(bool invalidAfterClear) {
    if (invalidAfterClear && Scene_Challenge::IsStageClear) return;
    Scene_Challenge::IsStageOnceFailed = true;
}

bool IsWatched(const std::string& tag, bool ball, bool object, bool target) {
    return (ball && tag == GameDataParams::TAG_BALL) || (object && tag == GameDataParams::TAG_OBJECT) ||
           (target && tag == GameDataParams::TAG_TARGET);
}

bool IsStageObjTag(const std::string& tag) {
    return tag == GameDataParams::TAG_OBJECT || tag == GameDataParams::TAG_TARGET;
}

Node OwnerOf(const Collider& collider) {
    const Ref<RigidBody> body = collider.Body();
    // A collider on a child thus reports the object that carries the body, whose tag the callers
    // test.
    return body ? body->node : collider.node;
}

Ref<ChallengeObj> StageObj(Node obj) {
    if (!obj || !ChallengeStageManager::Exists()) return {};
    return ChallengeStageManager::Instance()->GetObj(obj);
}

bool IsOnTheWay(Vec3 position, Vec3 start, Vec3 target) {
    // For a leg from 0 to 10, a mover at 5 is on its way; at 9.95 it is near enough, and at 10.5
    // it has overshot.
    return math::Distance(position, target) >= ARRIVAL_DISTANCE &&
           math::Distance(position, start) <= math::Distance(target, start);
}

void PlaySe(Se index) {
    if (index == Se::MAX_NUM || !AudioManager::Exists()) return;
    AudioManager::Instance()->SePlay(index);
}

}  // namespace brisken::ChallengeKit
