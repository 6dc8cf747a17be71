#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "frame/SoundIndex.h"

namespace brisken {

class ParticleSystem;

// Makes the shuttle vanish and pass through things when it enters, or only pass through with IS_COLLIDER_ONLY. The
// next serve set-up shows it again; with IS_ONCE_ONLY_AT_STOCK the area does so itself. Stage objects stay as they
// are.
class InvisibleArea : public Component {
public:
    bool IS_MOMENT = false;  // react to entries; otherwise to lasting contact with something at rest
    bool IS_BALL_CHECK = false;
    bool IS_OBJ_CHECK = false;
    bool IS_TARGET_CHECK = false;
    bool IS_ONCE_ONLY_AT_STOCK = false;
    bool IS_ONLY_ONCE_CHECK = false;
    bool IS_COLLIDER_ONLY = false;
    bool IS_PLAY_EFFECT = false;
    Ref<ParticleSystem> contactEffect;
    bool isPlaySe = false;  // with the effect only
    Se seIndex = Se::MAX_NUM;

    bool IsHit() const { return isHit; }
    void AddHitCount(Node _obj, Vec3 _contactPos);

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;

protected:
    bool isHit = false;

private:
    void Entry(Node obj, Vec3 point);
    void Stay(Node obj, Vec3 point);
};

}  // namespace brisken
