/*
 * Judges the shuttle for the lesson at hand instead of for a score. Contacts and the rally's own
 * rules lead to Pass or Fail, and both go through Conclude, which accepts one verdict for each
 * attempt and acts on it after a pause. Pass moves on to the next lesson, while Fail sets up the
 * same serve or shot again. SetServeSetting opens the next attempt by clearing the verdict.
 */
#include "practice/tutorial/TutorialBall.h"

#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"

namespace brisken {
namespace {

constexpr float PASS_DELAY = 0.5f;
constexpr float RETRY_DELAY = 1;

}  // namespace

void TutorialBall::SetServeSetting(Ref<Racket> serveRacket, bool isFirstServe) {
    Ball::SetServeSetting(serveRacket, isFirstServe);
    // Without this reset Conclude would drop every later verdict, and the lesson would stand still
    // after its first attempt.
    isTouchUnderNet = isConcluded = false;
}

void TutorialBall::SetDefPos() {
    // The default place with its z mirrored, so the shuttle starts on the other side of the net.
    node.SetLocalPosition({defPos.x, defPos.y, -defPos.z});
}

void TutorialBall::Show(bool show) {
    node.SetActive(show);
    ShowShadow(show);
}

void TutorialBall::ShowShadow(bool show) {
    // The shadow has a node of its own, so hiding the shuttle alone would leave it on the desk.
    rendererShadow->node.SetActive(show);
}

void TutorialBall::UpdateMethod(Ref<Racket> receiveRacket, float canSmashHeight) {
    const auto tutorial = TutorialManager::Instance();
    // Visibility follows the state of the lesson at each update. While neither a serve nor a shot
    // is awaited, the shuttle is hidden and the rally's rules are not run.
    Show(tutorial->IsWaitServe() || tutorial->IsWaitShot());
    if (!node.IsActiveSelf()) return;

    // Once the point is confirmed, Fail is called below at each further update, even after a pass.
    // That is harmless, as Conclude ignores all but the first verdict.
    Ball::UpdateMethod(receiveRacket, canSmashHeight);
    // The rally's own rules decide a shuttle that passes under the net, sinks or lies still, and tell nobody.
    if (isPointConfirmed) Fail();
}

void TutorialBall::OnCollisionEnter(const Collision& contact) {
    // Until a serve has been set up there is no attempt to judge.
    if (!serveRacket) return;
    const auto tutorial = TutorialManager::Instance();
    const Vec3 position = node.Position();
    // `1 - lastTouchRacketNo` is the other player, 1 for 0 and 0 for 1. Both courts are asked,
    // since a shuttle can also land in neither.
    JudgeCollisionEnter(contact, tutorial->rootEffect, tutorial->CheckInCourt(position, lastTouchRacketNo, ballSize),
                        tutorial->CheckInCourt(position, 1 - lastTouchRacketNo, ballSize));
}

void TutorialBall::JudgeCollisionEnter(const Collision& col, Node rootEffect, bool checkInMyCourt,
                                       bool checkInEnemyCourt) {
    const auto tutorial = TutorialManager::Instance();
    if (tutorial->ReceiverRacket()->IsReceiveReverberation() || !rigid->useGravity) return;

    const std::string& tag = col.node.Tag();
    const bool isDesk = tag == GameDataParams::TAG_DESK, isProp = tag == GameDataParams::TAG_OUTER_OBJECT;
    if (tag == GameDataParams::TAG_NET) PlayNetTouch(rootEffect);
    // Stands before the check of the bounce delay, so a shuttle that drops on the desk off the
    // net, or from beneath it, fails even within that delay.
    if (isDesk && (isNet || isTouchUnderNet)) return Fail();
    if (boundDelayTime > 0) return;

    PlayBounce(tag, rootEffect);
    // The bounce is still heard and seen after the verdict, but no longer judged.
    if (isPointConfirmed) return;
    // During the toss any contact that gets this far means that the player let the shuttle drop.
    if (tutorial->ServeRacket()->IsServe() && tutorial->ServeRacket()->IsToss()) return Fail();
    if (!isShotServe) return;
    if (isProp) OutArea();
    if (isDesk) JudgeFirstBounce(checkInMyCourt, checkInEnemyCourt);
}

void TutorialBall::JudgeFirstBounce(bool checkInMyCourt, bool checkInEnemyCourt) {
    if (checkInEnemyCourt) {
        Log::Info("バウンドしたので、自分の得点");
        // The court is the opponent's of whoever hit last. If the feeder hit last, the shuttle
        // landed on the player's side unreturned, which is a fail. The player's own hit passes
        // when a serve is awaited, or when it is the kind of shot being taught.
        const bool isPlayers = lastTouchRacketNo == TutorialManager::MAIN_PLAYER_RACKET_NO;
        if (isPlayers && (TutorialManager::Instance()->IsWaitServe() || CheckShotType())) return Pass();
        Fail();
    } else if (checkInMyCourt) {
        Log::Info("自コート内に落ちたので、相手の得点");
        Fail();
    } else {
        OutArea();
    }
}

void TutorialBall::OutArea(bool /*outsideDesk*/) {
    Log::Info("直接コート外に落としたので、相手の得点");
    Log::Info("有効エリア外、もしくは落下ポイントに接触");
    Fail();
}

// True only if the shot just played is the one this lesson waits for; a good smash in the lesson
// on drops still counts as a miss.
bool TutorialBall::CheckShotType() const {
    const auto tutorial = TutorialManager::Instance();
    switch (tutorial->ReceiverRacket()->GetShotType()) {
        case Racket::ShotType::NORMAL: return tutorial->IsWaitNormal();
        case Racket::ShotType::SMASH: return tutorial->IsWaitSmash();
        case Racket::ShotType::DROP: return tutorial->IsWaitDrop();
        case Racket::ShotType::HIGH_CLEAR: return tutorial->IsWaitHighClear();
        default: return false;
    }
}

void TutorialBall::OnTriggerEnter(Collider& other) {
    Ball::OnTriggerEnter(other);
    // Holds while the shuttle is inside the zone beneath the net, and is cleared on the way out. A
    // landing on the desk in between is judged as a fail.
    if (other.node.Tag() == GameDataParams::TAG_UNDER_NET) isTouchUnderNet = true;
}

void TutorialBall::OnTriggerExit(Collider& other) {
    if (other.node.Tag() == GameDataParams::TAG_UNDER_NET) isTouchUnderNet = false;
}

void TutorialBall::Pass() {
    Conclude(PASS_DELAY, {TutorialManager::Instance(), &TutorialManager::CallNextTutorial});
}

void TutorialBall::Fail() {
    Conclude(RETRY_DELAY, {this, &TutorialBall::Retry});
}

// The first verdict stands. A second retry would snatch the next attempt out of the air.
void TutorialBall::Conclude(float delay, Action outcome) {
    isPointConfirmed = true;
    // The exchange returns the old value: false for the first verdict, which is scheduled, and
    // true for later ones, which are dropped.
    if (!std::exchange(isConcluded, true)) WaitAfterExec(delay, std::move(outcome));
}

void TutorialBall::Retry() {
    const auto tutorial = TutorialManager::Instance();
    // The state is read when the pause is over, not when the shuttle failed, so if the lesson
    // waits for neither by then, nothing is set up.
    if (tutorial->IsWaitServe()) tutorial->SetServe(true);
    if (tutorial->IsWaitShot()) tutorial->SetReceive(true);
}

}  // namespace brisken
