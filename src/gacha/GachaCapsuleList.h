#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class GachaCapsule;
class Scene_Gacha;

// Six capsules on six slots, one of each look in shuffled order. It takes the first hit on one of them to the scene,
// and slows the game for a moment with the camera at the shuttle.
class GachaCapsuleList : public Component {
public:
    static constexpr int CAPSULE_NUM = 6;
    static constexpr float APPEAR_INTERVAL = 0.1f;
    static constexpr Vec3 DROP_FROM{0, 5, 0};  // above its slot
    static constexpr float CAPSULE_SCALE = 0.7f;
    static constexpr float SLOW_SCALE = 0.1f, SLOW_TIME = 0.17f;  // of game time: 1.7 s at that scale

    Ref<Scene_Gacha> sceneGacha;
    Ref<GachaCapsuleList> capsuleList;  // handed to every capsule it makes
    std::array<Node, CAPSULE_NUM> capsulePos{};
    std::array<Ref<GachaCapsule>, CAPSULE_NUM> capsule{};
    bool hitCheckFlg = false;
    int hitNumCapsule = 0;
    int hitKindCapsule = 0;

    void Init() { hitCheckFlg = false; }
    Routine InitRoutine();
    void HitCheck(int _num, int _kind);
    void SlowMotion();

private:
    Routine SlowMotionRoutine();
};

// A volume that asks its capsule list for the slow motion when the shuttle flies into it at normal speed.
class GachaSlowMotion : public Component {
public:
    static constexpr char BALL_NAME[] = "PIngPong_Ball";

    Ref<GachaCapsuleList> capsuleList;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace brisken
