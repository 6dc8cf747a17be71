#pragma once

#include "rally/racket/Racket.h"

namespace brisken {

class GachaBall;
class Scene_Gacha;

// The player's racket in the hitting show. It follows the finger and leans towards the toss like any racket, never
// serves, and when it meets the shuttle hands its swing to the scene, which sends the shuttle to a capsule. It always
// carries the first racket in its first colour, whatever the player owns.
class GachaRacket : public Racket {
public:
    static constexpr Vec3 POS_START_DEFAULT{0, 7.2f, -2.5f};
    static constexpr float TOUCH_OFFSET = -0.4f;

    Ref<Scene_Gacha> sceneGacha;
    Ref<GachaBall> TargetBall;
    Node effectRoot;  // the slot, under which the hit effect is made

    void CreateRacket(int no);
    void Init();
    void SetBall(Ref<GachaBall> ball) { TargetBall = ball; }
    void SetServe();
    void ShowRacket(bool show) { Show(show); }

    void OnUpdate() override;
    void UpdateTouchPos() override;
    void CalcPosture(Vec3 localPos, float ballForecastPosX, bool isUpdate) override;
    void CalcPostureOpponentAfterReceive(Vec3 objModelLocalEulerAngle, float ballForecastPosX);
    void HitCheck(Ref<RigidBody> rigid) override;

    int PostureNo() const { return postureNo; }
    Vec3 HitSize() const { return CHECK_SIZE; }

private:
    void UpdateGrip();
    // The x the racket leans towards: the forecast while the shuttle flies, else the toss target's.
    float PostureTargetX() const;
    void EasePosture();
    void ApplyPosture();
    void OnHit();
};

}  // namespace brisken
