#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A surface that rewrites the shuttle's bounce count when the shuttle touches it. The shuttle counts no bounces of
// its own, so a stage's two-bounce NG rests on these.
class BallOperation : public Component {
public:
    bool IS_HIT_BOUND_RESET = false;
    int ADD_BOUND_CNT = 0;

    // Entries pass true, stays false; only entries act.
    void HitCheck(Node _obj, bool _enter);

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;
};

// A surface after whose touch the player may not return the shuttle, until the next serve is set up.
class RacketOperation : public Component {
public:
    bool IS_DONT_RECEIVE = false;

    void HitCheck(Node _obj, bool _enter);

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace brisken
