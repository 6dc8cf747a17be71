/*
 * Copies the racket's x to this body every frame while the racket's shot type is NONE, leaving
 * height and depth alone.
 */
#include "challenge/Stage_Returned.h"

#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

void Stage_Returned::FindPlayer() {
    // Tried again each frame until a racket is found, since there may be none yet at the start.
    if (!player && ChallengePlayerManager::Exists()) player = ChallengePlayerManager::Instance()->GetRacket(0);
}

void Stage_Returned::OnStart() {
    rigidBody = node.Get<RigidBody>();
    FindPlayer();
    if (player) isBallHit = player->GetShotType();
}

void Stage_Returned::OnUpdate() {
    FindPlayer();
    if (!player || !rigidBody) return;
    isBallHit = player->GetShotType();
    if (isBallHit != Racket::ShotType::NONE) return;
    Vec3 position = rigidBody->node.Position();
    position.x = player->node.Position().x;
    rigidBody->node.SetPosition(position);
}

}  // namespace brisken
