/*
 * Reacts to a ball or object touching a switch. ChallengeSwitch polls its hit zone and shows the
 * press, while SwitchEvent receives the physics contacts and changes other objects as its flags
 * say. The two do not call each other. Several flags may be set at once, and their effects then
 * run in the order of Touched.
 */
#include "challenge/ChallengeSwitch.h"

#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeKit.h"
#include "challenge/ObjMove.h"
#include "challenge/ObjMovePath.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void ChallengeSwitch::OnUpdate() {
    if (!challengeHitCheck) return;
    // The flag lets the press play once per contact: it stays set while hits are counted and is
    // cleared at zero. Without it the button would sink further every frame.
    if (challengeHitCheck->hitCnt <= 0) {
        isPlayEffect = false;
        return;
    }
    if (isPlayEffect) return;
    isPlayEffect = true;
    if (switchEffectAnchor) switchEffectAnchor->Play();
    if (buttonObj) buttonObj->material.texture = buttonOnTex;
    AddLocalPositionY(node, -PRESS_DEPTH);
    ChallengeKit::PlaySe(Se::SWITCH);
}

void SwitchEvent::OnCreate() {
    // A mover assigned beforehand is kept; the lookup only fills a gap.
    if (onSwitchMoveFlag && !objMove && onSwitchTargetMoveObj) objMove = onSwitchTargetMoveObj.Get<ObjMove>();
}

void SwitchEvent::OnTriggerEnter(Collider& other) {
    Touched(ChallengeKit::OwnerOf(other));
}

void SwitchEvent::OnCollisionEnter(const Collision& collision) {
    Touched(collision.node);
}

void SwitchEvent::Touched(Node obj) {
    Log::Info("_col = " + obj.Name());
    if (!ChallengeKit::IsWatched(obj.Tag(), true, true, true)) return;

    // Together with the stop flag this gives a timed run: the mover starts now and stops after the
    // delay.
    if (onSwitchMoveFlag && objMove && !objMove->IsEnabled()) objMove->SetEnabled(true);
    if (onSwitchMoveStopFlag) StartRoutine(MoveStopRoutine(onSwitchMoveStopDelay));
    if (onSwitchMovePauseFlag) MovePauseRoutine();
    if (onSwitchVanishFlag) {
        for (const Node& target : onSwitchTargetVanishObjs) {
            if (target) target.SetActive(false);
        }
    }
    if (onSwitchAppearanceFlag) {
        for (const Node& target : onSwitchTargetAppearanceObjs) {
            if (target) target.SetActive(true);
        }
    }
    if (onSwitchSomePositionFlag) {
        for (const Node& target : onSwitchTargetSamePosObjs) {
            if (target) target.SetPosition(node.Position());
        }
    }
    if (onSwitchFallObj && onSwitchTargetFallObj) {
        // A target without a body gets one, and switching off kinematic hands it over to physics.
        onSwitchTargetFallObj.GetOrAdd<RigidBody>()->isKinematic = false;
        // The tips add up when several sides are set; right and left together cancel out.
        if (fallObjRight) onSwitchTargetFallObj.Rotate({FALL_TIP_ANGLE, 0, 0});
        if (fallObjLeft) onSwitchTargetFallObj.Rotate({-FALL_TIP_ANGLE, 0, 0});
        if (fallObjInnerPart) onSwitchTargetFallObj.Rotate({0, 0, FALL_TIP_ANGLE});
        if (fallObjThisSide) onSwitchTargetFallObj.Rotate({0, 0, -FALL_TIP_ANGLE});
    }
}

Routine SwitchEvent::MoveStopRoutine(float delay) {
    co_await Seconds(delay);
    // The references are tested after the wait, when they are used, not when the switch is
    // touched.
    if (objMove) objMove->MoveStop();
    if (onSwitchTargetMoveStopMovePath) onSwitchTargetMoveStopMovePath->Stop();
}

void SwitchEvent::MovePauseRoutine() {
    // Acts at once, without a delay of its own; the path receives the length of the pause.
    if (onSwitchTargetMoveStopMovePath) onSwitchTargetMoveStopMovePath->MovePause(onSwitchMovePauseTime);
}

}  // namespace brisken
