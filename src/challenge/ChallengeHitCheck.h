#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "frame/SoundIndex.h"

namespace brisken {

class Drawable;
class MeshRenderer;
class Sprite;

// A counting zone: contacts of the shuttle or of watched objects add to its count, with an optional colour, sound,
// effect, vanishing or NG. The CONTACT_CHECK clear sums the counts of the zones tagged "Target".
class ChallengeHitCheck : public Component {
public:
    bool IS_MOMENT = false;  // count entries; otherwise lasting contact with something at rest
    bool IS_BALL_CHECK = false;
    bool IS_OBJ_CHECK = false;
    bool IS_TARGET_CHECK = false;
    bool IS_ONCE_ONLY_AT_STOCK = false;  // at most one count per shuttle
    bool IS_ONLY_ONCE_CHECK = false;     // the latch reopens only by IS_RESET_ONE_STOCK
    bool IS_ONLY_ONE_CHECK = false;      // the one counted last waits until another has counted
    bool IS_RESET_ONE_STOCK = false;     // each new shuttle starts the zone afresh
    bool IS_RESET_COLOR = true;
    bool IS_RESET_HIT_CNT = true;
    bool IS_CONTACT_NG = false;
    bool IS_HIT_INVISIBLE = false;
    bool IS_HIT_CHANGE_COLOR = false;
    Color CHANGE_COLOR = colors::WHITE;
    Ref<MeshRenderer> changeMatColorObj;
    Ref<Drawable> changeColorObj;
    Ref<Sprite> changeUiColorObj;
    bool IS_BALL_CONTACT_EFFECT = false;
    bool isPlaySe = false;
    Se seIndex = Se::MAX_NUM;
    bool changeParentSwitch = false;  // a counted entry gives the zone a body and hangs it under parentObj
    Node parentObj;

    int hitCntAddNum = 1;
    int hitCnt = 0;

    int GetHitCnt() const { return hitCnt; }
    bool IsHit() const { return isHit; }
    Node CheckObj() const { return checkObj; }
    void AddHitCount(Node _obj, Vec3 _hitPos);

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override;

protected:
    bool isHit = false;
    Node checkObj;
    Color defMatColor, defColor, defUiColor;

private:
    void Entry(Node obj, Vec3 point);
    void Stay(Node obj, Vec3 point);
    void SetColors(Color mat, Color plain, Color ui);
};

// An NG zone: contacts of the kinds it watches, something of them resting on it, or the shuttle's second bounce fail
// the attempt. It is live before play starts too; the scene clears the flag when it builds the stage.
class ChallengeCheckNg : public Component {
public:
    bool IS_COLLISION = true;
    bool IS_TRIGGER = true;
    bool IS_BALL_CHECK = false;
    bool IS_OBJ_CHECK = false;
    bool IS_TARGET_CHECK = false;
    bool IS_CONTACT = false;
    bool IS_STOP = false;
    bool IS_BALL_TWO_BOUND = false;  // the shuttle counts no bounces itself: only BallOperation surfaces add them

    void NgCheck(Node _obj, bool _enter);

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace brisken
