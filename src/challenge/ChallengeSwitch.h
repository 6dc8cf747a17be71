#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class ChallengeHitCheck;
class MeshRenderer;
class ObjMove;
class ObjMovePath;
class ParticleSystem;

// A push button on the desk: when its zone first counts, it plays its effect and click, shows the pressed face and
// sinks. It sinks again each time its zone, reset between shuttles, is pressed anew.
class ChallengeSwitch : public Component {
public:
    static constexpr float PRESS_DEPTH = 0.1f;

    Ref<ChallengeHitCheck> challengeHitCheck;
    Ref<ParticleSystem> switchEffectAnchor;
    Ref<MeshRenderer> buttonObj;
    std::string buttonOnTex;  // the pressed face, a texture name

    bool IsPlayEffect() const { return isPlayEffect; }

    void OnUpdate() override;

protected:
    bool isPlayEffect = false;
};

// The action side of a pad: every touch of the shuttle or of a stage object starts, stops or pauses movers, hides or
// shows objects, brings objects onto the pad or tips one over. It has no latch: each touch does it all again.
class SwitchEvent : public Component {
public:
    static constexpr float FALL_TIP_ANGLE = 15;

    bool onSwitchMoveFlag = false;
    Node onSwitchTargetMoveObj;
    Ref<ObjMove> objMove;  // found on onSwitchTargetMoveObj at creation when onSwitchMoveFlag is on
    bool onSwitchMoveStopFlag = false;
    float onSwitchMoveStopDelay = 0;
    bool onSwitchMovePauseFlag = false;
    float onSwitchMovePauseTime = 0;
    Ref<ObjMovePath> onSwitchTargetMoveStopMovePath;
    bool onSwitchVanishFlag = false;
    std::vector<Node> onSwitchTargetVanishObjs;
    bool onSwitchAppearanceFlag = false;
    std::vector<Node> onSwitchTargetAppearanceObjs;
    bool onSwitchSomePositionFlag = false;
    std::vector<Node> onSwitchTargetSamePosObjs;
    bool onSwitchFallObj = false;
    Node onSwitchTargetFallObj;
    bool fallObjRight = false, fallObjLeft = false, fallObjInnerPart = false, fallObjThisSide = false;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Touched(Node obj);
    Routine MoveStopRoutine(float delay);
    void MovePauseRoutine();
};

}  // namespace brisken
