#pragma once

#include <array>

#include "data/GameDataParams.h"
#include "engine/core/Color.h"
#include "frame/BehaviourBase.h"

namespace brisken {

class DeskScript;
class MeshRenderer;
class Racket;
class RigidBody;
class SphereCollider;
class SuperMoveEffect;
class TrailRenderer;
struct Material;

// The shuttle: it flies under gravity and drag, and decides how every rally ends.
// It lives in the field's frame, where negative z is the near side.
class Ball : public BehaviourBase {
public:
    enum class ColorType { Normal, Boss };
    using PointConfirmed = Delegate<void(int scoringRacketNo)>;

    static constexpr float DRAG_BASE = 2;
    static constexpr float DRAG_SMASH = 0.5f;
    static constexpr float TRAIL_TIME = 0.6f;

    Ref<RigidBody> rigid;
    Ref<SphereCollider> collider;
    Ref<MeshRenderer> body;  // the first one on or below the shuttle when not set
    // Neither is a child of the shuttle. The desk's slides its clamped texture off the desk's edge.
    Ref<MeshRenderer> rendererShadow, rendererFloorShadow;
    Node smashEffect;
    Ref<SuperMoveEffect> superEffect;
    Node center;
    Color baseOutLineColor = colors::BLACK;

    PointConfirmed pointConfirmed;

    void Init(Ref<DeskScript> desk);
    void SetServeSetting(Ref<Racket> serveRacket, bool isFirstServe);
    void SetServeRot();
    void SetRacketHit(int racketNo, float surfacePosY, bool isServe);
    void Standby(bool isTossServe);
    void UpdateMethod(Ref<Racket> receiveRacket, float canSmashHeight);
    // Where the shuttle, keeping its direction, crosses that world depth.
    float CalcForecastPosX(float posZ) const;

    // "My" court is the last hitter's.
    void JudgeCollisionEnter(const Collision& contact, Node rootEffect, bool checkInServiceCourt, bool checkInMyCourt,
                             bool checkInEnemyCourt);
    void ConfirmedPoint(int pointRacketNo);
    virtual void OutArea(bool outsideDesk);

    void SetAlpha(bool isEnable);
    void SetColor(ColorType colorType);
    void SetTrailColor(GameDataParams::BallTrailColorType front, GameDataParams::BallTrailColorType back);
    void ChangeTrailColor(int racketNo);
    void DisableTrail();
    void SetSmashEffect();
    void SetSuperShot(GameDataParams::SuperShotType type);
    void SetSuperEffect(GameDataParams::SuperShotType type);
    bool CheckSuperShotType(GameDataParams::SuperShotType type) const { return superShotType == type; }
    void CreateCrashEffect(Node rootEffect);
    void CreateBoundEffect(Node rootEffect);

    Ref<RigidBody> Rigid() const { return rigid; }
    Node Center() const { return center; }
    Material& Mat();
    float BallSize() const { return ballSize; }
    Vec3 DefPos() const { return defPos; }
    int GetScoreRacketNo() const { return getScoreRacketNo; }
    bool IsPointConfirmed() const { return isPointConfirmed; }
    bool IsInPlay() const { return isShotServe && !isPointConfirmed; }
    bool IsFirstServe() const { return isFirstServe; }
    bool IsNet() const { return isNet; }
    bool IsSmash() const;
    bool IsSuper() const;
    bool IsCheckServe() const { return false; }  // a serve is judged like any other shot

    int LastTouchRacketNo() const { return lastTouchRacketNo; }
    void SetLastTouchRacketNo(int value) { lastTouchRacketNo = value; }
    Vec3 ForecastDropPos() const { return forecastDropPos; }
    void SetForecastDropPos(Vec3 value) { forecastDropPos = value; }
    bool IsSmashReady() const { return isSmashReady; }
    void SetIsSmashReady(bool value) { isSmashReady = value; }
    float ReceiveMoveTime() const { return receiveMoveTime; }
    void SetReceiveMoveTime(float value) { receiveMoveTime = value; }

    void OnCreate() override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionExit(const Collision& contact) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    static constexpr float BOUND_DELAY = 0.1f;

    void HideShotEffects();
    // A contact's sound and effect. Only the desk and the props count as a bounce.
    void PlayNetTouch(Node rootEffect);
    void PlayBounce(std::string_view tag, Node rootEffect);

    float ballRad = 0.05f, ballSize = 0.1f;
    Vec3 defPos;
    Vec3 defScale = math::ONE;
    Ref<DeskScript> desk;
    Ref<Racket> serveRacket, receiveRacket;
    int lastTouchRacketNo = 0;
    int getScoreRacketNo = 0;
    bool isShotServe = false;  // struck since the serve was set up
    bool isPointConfirmed = false;
    bool isFirstServe = false;
    bool isToss = false;
    bool isNet = false;  // touched the net since the last hit
    bool isSmashReady = false;
    float stopTime = 0;        // left until an undecided rally ends
    float boundDelayTime = 0;  // contacts are neither heard nor judged until it has run out
    float receiveMoveTime = 0;
    float surfacePosY = 0;
    Vec3 posPrev;
    Vec3 forecastDropPos;  // in the world
    Color baseBallColor = colors::WHITE;
    std::array<Ref<TrailRenderer>, 2> arrayTrail;  // by racket number
    GameDataParams::SuperShotType superShotType{};

private:
    void UpdateFlight();
    void UpdateShadows();
    void UpdateSizeByHeight();
    void JudgeLanding(bool isInOwnCourt, bool isInOtherCourt);
    void SetTrailTime(float seconds);
    void RestoreOutline();

    bool isEnlarged = false;
};

}  // namespace brisken
