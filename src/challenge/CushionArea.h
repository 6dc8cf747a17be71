#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// Slows what enters it, or what rests in it, by dividing its velocity: the shuttle, or listed stage objects.
class CushionArea : public Component {
public:
    struct DecayIntervalData {
        Node obj;
        float intervalTime = 0;  // seconds until it may be slowed again
    };

    bool IS_HIT_EFFECT = false;
    float REDUCE_SPEED_HIT = 1.1f;
    bool IS_STAY_EFFECT = false;
    float REDUCE_SPEED_STAY = 1.1f;
    float DECAY_INTERVAL = 0.1f;
    bool IS_BALL_CHECK = false;
    bool IS_OBJ_CHECK = false;
    bool IS_TARGET_CHECK = false;

    // Whether it slowed the object. _hit for entries, else a stay.
    bool ReduceSpeed(Node _obj, bool _hit);
    void ResetDecayInterval(Node _obj);
    DecayIntervalData* GetDecayIntervalData(Node _obj);
    float GetNowDecayInterval(Node _obj);
    bool CheckEffectedDecay(Node _obj) { return GetDecayIntervalData(_obj) != nullptr; }

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;

protected:
    std::vector<DecayIntervalData> decayIntervalData;

private:
    void Stay(Node obj);
};

}  // namespace brisken
