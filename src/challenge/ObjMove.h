#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeObj;

// Walks its object through a list of waypoints, in order or at random, once or round and round. It stops for good
// when the list runs out, when its object falls or drops, or on MoveStop; the guards only freeze it.
class ObjMove : public Component {
public:
    bool START_WAIT = true;  // nothing until play starts
    bool CLEAR_STOP = true;
    bool FIELD_STOP = true;
    float START_DELAY = 0;
    std::vector<Node> moveTarget;
    int moveTargetNo = 0;
    float MOVE_SPEED = 0.25f;  // units a second
    bool LOOK_AT_TARGET = true;
    bool IS_ROLLING = false;  // rolls along its way, when it does not turn toward it
    bool IS_RANDOM_TARGET = false;
    bool IS_LOOP = false;
    Node centerOfMassAnchor;

    bool IsMove() const { return isMove; }
    void MoveStop() { isMove = false; }

    void OnStart() override;
    void OnUpdate() override;

protected:
    bool isMove = true;
    float startDelay = 0;
    Ref<ChallengeObj> obj;
    Vec3 moveDir, moveStartPos;
    bool isDrawPending = false;  // at a waypoint, waiting for one of them to be active

private:
    void Step(Vec3 target, float delta);
    void Arrive();
    bool DrawTarget();
};

}  // namespace brisken
