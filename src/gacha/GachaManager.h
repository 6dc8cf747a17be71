#pragma once

#include <array>
#include <optional>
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
    static constexpr float FLIGHT_SPEED = 10;  // units a second, from the hit to the capsule
    static constexpr float SLOW_START = 0.3f;  // of game time after the hit
    static constexpr float SLOW_TIME = 0.2f;   // of game time, at SLOW_SCALE
    static constexpr float SLOW_SCALE = 0.3f;
    static constexpr float CAPSULE_SCALE = 0.25f;
    static constexpr float BOUNCE_SPEED = 2;  // of the shuttle back and the capsule on, at the burst
    static constexpr float ZOOM_SPEED = 3, ZOOM_PITCH_RATE = 1.5f, ZOOM_PITCH_END = 40;
    static constexpr Vec3 ZOOM_OFFSET{0, 1.5f, -2.5f};  // of the camera from what it closes in on
    static constexpr Vec3 SLOW_MOTION_OFFSET{0, 4, -2};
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
    RoutineId shotDirection{}, cameraZoom{};
    std::array<RoutineId, FIVE> moveBall{};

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
    // Behind the result panel: the shuttles that reached their capsules stay, out of sight, until the next toss.
    void HideShuttles();
    // Behind the five-draw's row also the capsules still on the desk, until the next start makes new ones.
    void HideDesk();
    void SlowMotion();
    void NohitCapsule();

    // The slot whose bearing from `from` is nearest the swing's, in [0, 360) degrees; the lower slot on a tie.
    static int NearestBearing(Vec3 swing, Vec3 from, const std::array<std::optional<Vec3>, FIVE>& targets);
    // Seconds from the hit until the shuttle reaches a capsule there.
    static float FlightTime(Vec3 from, Vec3 to) { return math::Distance(from, to) / FLIGHT_SPEED; }
    bool IsShowing() const { return IsRunning(shotDirection); }

private:
    void CreateCapsules();
    void Retry();
    void RemoveExtraBalls();
    void RestCamera();
    Routine ShotDirection(Vec3 shotVec, bool _isFive, HitCapsule _hitCapsule);
    Routine CameraZoom(Vec3 target);
    Routine MoveBallRoutine(Ref<GachaBall> _ball, Ref<GachaCapsule> _capsule, Vec3 _startPos, Vec3 _endPos);
    void StopRoutines();
};

}  // namespace brisken
