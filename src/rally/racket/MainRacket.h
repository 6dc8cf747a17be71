#pragma once

#include "rally/racket/Racket.h"

namespace brisken {

// The racket of a match: it knows which model and which CPU each mode calls for, and turns hits into shots.
class MainRacket : public Racket {
public:
    void Init(float netTopPos, Vec3 surfaceLocalPos, CourtBoxes deskCourtSize);
    void SettingsCallBack();
    void CreateRacket();
    void StartSettings(bool isOneMoreToss, Ref<Racket> serveRacket);
    void SetReceiver(ServePosType servePosType);
    void UpdateMethod(bool checkCanService);
    bool IsCanShot() const;

    void MissShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay, float length) override;

private:
    void SetNoEachMode();
    void InitCpu();
    void PlayEntrance();
    void ShowAppearEffect();

    void OnHit();
    void OnServe(Vec3 velocity);
    void OnToss(Vec3 velocity);
    bool IsSmashSwing() const;
    void ShowHitEffect();

    void UpdateReverberation();
    void HoldShuttle();
};

}  // namespace brisken
