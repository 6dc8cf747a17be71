#pragma once

#include "rally/ball/Ball.h"

namespace brisken {

// The shuttle of the practice desk. It scores no points: an attempt either achieves the phase or is set up again.
class TutorialBall : public Ball {
public:
    void SetServeSetting(Ref<Racket> serveRacket, bool isFirstServe);
    // To where the feeder tosses it from.
    void SetDefPos();
    void Show(bool show);
    void ShowShadow(bool show);
    void UpdateMethod(Ref<Racket> receiveRacket, float canSmashHeight);

    // "My" court is the last hitter's.
    void JudgeCollisionEnter(const Collision& col, Node rootEffect, bool checkInMyCourt, bool checkInEnemyCourt);
    void OutArea(bool outsideDesk = false) override;
    // The player's shot is the one that the phase asks for.
    bool CheckShotType() const;

    void OnCollisionEnter(const Collision& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void JudgeFirstBounce(bool checkInMyCourt, bool checkInEnemyCourt);
    void Pass();
    void Fail();
    void Conclude(float delay, Action outcome);
    void Retry();

    bool isTouchUnderNet = false;
    bool isConcluded = false;  // this attempt's outcome is on its way
};

}  // namespace brisken
