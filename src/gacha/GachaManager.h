#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brisken {

class Camera;
class GachaBall;
class GachaBallToss;
class GachaCapsule;
class GachaCapsuleList;
class GachaRacket;

// Directs the hitting show: five capsules on the desk, the toss loop, the racket, and the flight of the hit shuttle
// (or of five) into a capsule while the camera closes in. It only presents; the prize was drawn before it starts.
class GachaManager : public Component {
public:
    static constexpr int FIVE = 5;
    // Called when the capsule is reached, always with 1 and 1.
    using HitCapsule = Delegate<void(int, int)>;

    std::vector<Ref<GachaCapsule>> capsuleTemplates;
    Ref<GachaBall> ball;
    std::array<Ref<GachaBall>, FIVE> ballList{};
    Ref<GachaRacket> racket;
    std::array<Node, FIVE> capsuleCreateAnhor{};
    Ref<GachaCapsuleList> capsuleList;
    Ref<GachaBallToss> ballToss;
    std::array<Ref<GachaCapsule>, FIVE> capsules{};
    Node zoomAnchor;
    Ref<Camera> camera3D;
    Vec3 defaultCameraPos{0, 10.2f, -5.24f};
    Vec3 defaultCameraRot{28.5f, 0, 0};
    Vec3 shotVec{};
    int targetCapsuleNo = -1;

    Ref<GachaBallToss> BallToss() const { return ballToss; }
    int TargetCapsuleNo() const { return targetCapsuleNo; }

    void Init();
    void RacketStart();
    void GameStart();
    void ToGame();
    void ToGameFive();
    void ToRetry();
    void ToRetryFive();
    void ToTitle();
    void Shot(Vec3 shotVec, bool _isFive, HitCapsule _hitCapsule);
    void StopShotDirection();
    void BallTossEnd();
    void ShowRacket(bool _show);
    void SlowMotion();
    void NohitCapsule();
};

}  // namespace brisken
