/*
 * Moves the object in straight vertical legs, each with a start and a target. OnUpdate steps along
 * the current leg and, once it is done, sets up the opposite one. The game's end freezes it where
 * it is.
 */
#include "challenge/DuckMove.h"

#include "challenge/ChallengeKit.h"
#include "challenge/Scene_Challenge.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace brisken {

void DuckMove::OnStart() {
    collider = node.Get<Collider>();
    moveStartPos = node.Position();
    moveTarget = moveStartPos - Vec3(0, FIRST_DROP, 0);
}

void DuckMove::OnUpdate() {
    if (Scene_Challenge::IsGameEnd) return;
    if (collider) collider->SetEnabled(math::Length(node.LocalPosition()) <= SOLID_REACH);

    const Vec3 position = node.Position();
    if (ChallengeKit::IsOnTheWay(position, moveStartPos, moveTarget)) {
        moveDir = math::Normalized(moveTarget - position);
        node.SetPosition(position + moveDir * speed * Time::Delta());
        return;
    }
    moveStartPos = position;
    // isUp tells the direction of the leg just finished, so the next one reverses it. With the
    // defaults and a start at y 0, the targets are about -1.5, 0, -1.5 and so on.
    moveTarget = position + Vec3(0, isUp ? -downY : downY, 0);
    isUp = !isUp;
}

}  // namespace brisken
