#include "challenge/Stage_DropSoccerBallOnTheTree.h"

#include <cmath>

#include "data/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

void Stage_DropSoccerBallOnTheTree::OnCollisionEnter(const Collision& collision) {
    if (collision.node.Tag() == GameDataParams::TAG_BALL && soccerBallRigid) soccerBallRigid->useGravity = true;
}

// The sway follows the game clock from its start, so it takes up wherever that stands when the ball is let go.
void Stage_DropSoccerBallOnTheTree::OnUpdate() {
    if (!soccerBallRigid || !soccerBallRigid->useGravity) return;
    timer += Time::Delta();
    if (timer >= shakeTime) return;
    // In double: the game clock grows for as long as the game runs.
    const double phase = Time::Elapsed() * TWO_PI * frequencyY;
    const float angle = static_cast<float>(std::sin(phase)) * magnitudeY;
    node.SetEuler({0, 0, angle});
}

}  // namespace brisken
