#pragma once

#include "rally/racket/Racket.h"

namespace brisken {

// The racket of the challenge stages. Its swing, hit and launch are the rally's; what a stroke and a serve do to the
// stage is plugged into the rally's callbacks. Racket 0 is the player's; racket 1 only stands on stages that show it.
class ChallengeRacket : public Racket {
public:
    void Init();
    void SettingsCallBack();
    void StartSettings();
    void SetServe();
    void StartReceive() { isServe = false; }
    void UpdateMethod();
    // A serve machine's shot, which this racket is to return.
    void ShotServeMachin(Vec3 _shotVec, bool _showEffect);

    Vec3 GetServePoint() const { return servePoint.Position(); }
    Vec3 LocalPosDef() const { return localPosDef; }

private:
    void OnHit();
    void OnServe(Vec3 velocity);
    void OnToss(Vec3 velocity);
    bool IsSmashSwing() const;
};

}  // namespace brisken
