#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class RandomStream;
class RigidBody;

// A racket model, chosen at random, standing on the desk, that can be made to hop.
class GachaRacketObj : public Component {
public:
    static constexpr float JUMP_WAIT = 0.7f;  // seconds before another hop may start
    static constexpr float TORQUE_MAX = 0.05f;

    Node objModel;
    Ref<RigidBody> Rigid;
    bool jumpWaitFlg = false;

    // Any racket but those that online wins unlock.
    static bool IsShowable(int racketNo);
    static int DrawRacketNo(RandomStream& random);

    void Init() { CreateRacket(); }
    void CreateRacket();
    void Jump();

private:
    Routine JumpRoutine();
};

}  // namespace brisken
