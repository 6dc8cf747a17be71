#pragma once

#include "engine/scene/Templates.h"
#include "rally/ball/Ball.h"
#include "rally/field/CourtBoxes.h"

namespace brisken {

class DeskScript;

// The shuttle of the hitting show. It is tossed as a body, lands or is hit, and once hit the show flies it by script to
// a capsule, where it bursts. It keeps no score; the racket only asks whether it has landed.
class GachaBall : public Ball {
public:
    // Its depth is where the racket parks the shuttle before a toss.
    static constexpr Vec3 POS_DEFAULT{10, 8.2f, -3.44f};
    static constexpr float HIT_EFFECT_SECONDS = 2.5f;  // the burst is over well before
    static constexpr float LANDED_BRAKE = 0.5f;        // of the velocity, each frame after landing

    Node trailEffect;
    Template gachaHitEffect;
    Node effectRoot;  // the slot: bursts are parented there, so that none outlives it unowned
    CourtBoxes deskColList;
    Ref<DeskScript> deskScript;
    Node deskSurfaceAnchor;

    void OnCreate() override;
    void Init();
    void OnUpdate() override { UpdateMethod(); }
    void UpdateMethod();

    void Show(bool show);
    void SetRacketHit(int racketNo, bool isServe);
    void SetSmashEffect(bool flg);
    void SetTrailEffect(bool flg);
    void Shot();
    void Stop();
    void CreateShadow();
    void DeleteShadow();

    void OnCollisionEnter(const Collision& contact) override;
    void OutArea(bool /*outsideDesk*/) override {}

    bool IsPointConfirmed() const { return isPointConfirmed; }
    void SetIsPointConfirmed(bool value) { isPointConfirmed = value; }
    bool HitEnable() const { return hitEnable; }
    void SetHitEnable(bool value) { hitEnable = value; }
    bool MissEnable() const { return missEnable; }
    void SetMissEnable(bool value) { missEnable = value; }
    bool IsShown() const { return isShown; }

private:
    void TurnNoseFirst();
    void UpdateShadows();

    Vec3 localPosPrev;
    bool hitEnable = true, missEnable = true;
    bool isShown = true;
};

}  // namespace brisken
