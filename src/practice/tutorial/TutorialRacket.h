#pragma once

#include "rally/racket/Racket.h"

namespace brisken {

class TutorialBall;

// A racket of the practice desk: the player's on the near side, or the feeder, which stands still and only tosses.
class TutorialRacket : public Racket {
public:
    Ref<TutorialBall> TargetBall;

    void MakeFeeder();
    void Init(float netTopPos, Vec3 surfaceLocalPos, CourtBoxes deskCourtSize);
    void SettingsCallBack();
    void StartSettings(bool isOneMoreToss, Ref<Racket> serveRacket);
    void UpdateMethod(bool checkCanService);
    void UpdateTouchPos() override;
    void CalcPosture(Vec3 localPos, float ballForecastPosX, bool isUpdate) override;

    // To where it waits during the talk, to its serve position, and to where it meets a feed.
    void InitPosDef();
    void ResetPos();
    void SetReceiver();
    bool IsCanShot() const;

    Vec3 GetServeTargetPos(int racketNo, Vec3 ballPos, ServePosType posType, Vec3 shotDir) const;
    void PracticeServe(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize);

private:
    void CountMovement();
    void HoldShuttle();
    void OnHit();
    void OnServe(Vec3 velocity);

    float totalMove = 0;
};

}  // namespace brisken
