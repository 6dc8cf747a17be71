#pragma once

#include "engine/scene/Component.h"
#include "rally/racket/Racket.h"

namespace brisken {

class ChallengeRacket;
class RigidBody;

// A target on a slide that keeps level with the player's racket across the desk until the racket strikes, and then
// stays where it is until the racket is set up again.
class Stage_Returned : public Component {
public:
    Ref<ChallengeRacket> player;

    Racket::ShotType LastShotType() const { return isBallHit; }

    void OnStart() override;
    void OnUpdate() override;

protected:
    Racket::ShotType isBallHit = Racket::ShotType::NONE;  // the player's last shot
    Ref<RigidBody> rigidBody;

private:
    void FindPlayer();
};

}  // namespace brisken
