/*
 * Shows one racket at a time on a pivot and plays in its gauges and stars. CreateRacket hides the
 * previous model, shows the new one and starts the tweens; after that OnUpdate turns the pivot, by
 * finger or by itself. Models are kept in racketObj once made, so returning to a racket only
 * reactivates it. OnCreate has to come before CreateRacket, as it sizes that list and records
 * where the stars rest.
 */
#include "menus/racket/RacketSelectManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/TouchManager.h"
#include "menus/racket/ParamGauge.h"
#include "menus/racket/ParamSuperShot.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

constexpr float IDLE_TURN_DELAY = 1, SPIN_TIME = 0.25f;

void FillGauge(Ref<ParamGauge> gauge, float value, float time) {
    // Ends a fill still running from the previous racket, so that two tweens don't write the same
    // bar.
    Tween::Stop(gauge->node);
    Tween::ValueTo(gauge->node, {FROM = 0.f, TO = value, TIME = time, EASE_TYPE = Ease::easeOutQuad,
                                 CALL_UPDATE_METHOD = Delegate<void(float)>(gauge, &ParamGauge::SetData)});
}

}  // namespace

void RacketSelectManager::OnCreate() {
    racketObj.resize(GameDataParams::GetRacketNum());
    for (const Ref<Sprite>& star : rarity) rarityDefaultPos.push_back(star->node.LocalPosition());
}

void RacketSelectManager::CreateRacket(int no, RACKET_COLOR_TYPE color) {
    // selectRacketNo still names the old racket here. Its slot is empty on the first call, hence
    // the test.
    if (const Node previous = racketObj[selectRacketNo]) previous.SetActive(false);
    selectRacketNo = no;
    racketColor = color;
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
    ShowModel(row);
    rotIntervalTime = IDLE_TURN_DELAY;
    isAutoRot = true;

    const int colorNo = static_cast<int>(color);
    racketNameText->SetText(row.name);
    AnimationPower(row.power.at(colorNo));
    AnimationControl(row.control.at(colorNo));
    AnimationCharge(row.charge.at(colorNo));
    SetSuperShotType(row.superShotType);
    AnimationRarity(static_cast<int>(row.rarity));

    Tween::Stop(rootRacketOperation);
    // A full turn ends where it began, at the pose ShowModel has just set, even if an earlier spin
    // was cut short.
    Tween::RotateBy(rootRacketOperation, {Z = 360.f, TIME = SPIN_TIME, EASE_TYPE = Ease::linear});
}

// The pivot takes the racket's pose and the model lies along it, centred, so that it spins about its own shaft.
void RacketSelectManager::ShowModel(const GameDataParams::RacketData& row) {
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    Node& model = racketObj.at(selectRacketNo);
    if (!model)
        model = catalogue->InstantiateObj(selectRacketNo, racketCreateAnchor.Position(), {}, rootRacketOperation);
    model.SetActive(true);

    const Ref<RacketScript> racket = model.Get<RacketScript>();
    racket->ChangeColor(static_cast<int>(racketColor));
    rootRacketOperation.SetEuler(row.eulerAngles);
    // The pivot already carries the racket's angles, so the model itself stays unrotated.
    model.SetLocalRotation({});
    model.SetLocalScale(catalogue->ListSize(selectRacketNo, GameDataParams::RacketSelectSizeStd, racketScaleCorr));
    model.SetLocalPosition(math::FORWARD * (racket->Length() * 0.5f) + row.buttonOffset);
}

void RacketSelectManager::AnimationPower(float power) {
    FillGauge(powerGauge, power, POWER_ANIM_TIME);
}

void RacketSelectManager::AnimationControl(float control) {
    FillGauge(controlGauge, control, CONTROL_ANIM_TIME);
}

void RacketSelectManager::AnimationCharge(float charge) {
    FillGauge(chargeGauge, charge, CHARGE_ANIM_TIME);
}

void RacketSelectManager::SetSuperShotType(GameDataParams::SuperShotType type) {
    superShot->SetType(type);
}

void RacketSelectManager::AnimationRarity(int lastStar) {
    // The fades run on this node and not on the stars, so stopping each star's tweens below would
    // miss them.
    Tween::Stop(node, Tween::Kind::Value);
    for (int i = 0; i < std::ssize(rarity); ++i) {
        const Node star = rarity[i]->node;
        Tween::Stop(star);
        SetRarityAlpha(i, 0);
        star.SetLocalPosition(rarityDefaultPos[i]);
        star.SetLocalScale({2, 2, 1});
        // lastStar is an index, so a value of 2 lights three stars.
        star.SetActive(i <= lastStar);
        if (i > lastStar) continue;

        // Stars come in one after another: star 2 starts after 0.16 s and is done at 0.46 s.
        const float delay = RARITY_ANIM_INTERVAL * i;
        Tween::ValueTo(node,
                       {FROM = 0.f, TO = 1.f, DELAY = delay, TIME = RARITY_ANIM_TIME, EASE_TYPE = Ease::linear,
                        CALL_UPDATE_METHOD = Delegate<void(float)>(this, &RacketSelectManager::SetRarityAlpha, i)});
        Tween::ScaleTo(star, {X = 1.f, Y = 1.f, DELAY = delay, TIME = RARITY_ANIM_TIME, EASE_TYPE = Ease::easeOutQuad});
    }
}

void RacketSelectManager::SetRarityAlpha(int star, float alpha) {
    rarity[star]->color = colors::WHITE.WithAlpha(alpha);
}

void RacketSelectManager::OnUpdate() {
    // Comes first, so that a touch stops the idle turn in the same frame.
    FollowFinger();
    if (!isAutoRot) return;
    if (rotIntervalTime >= 0) {
        rotIntervalTime -= Time::Delta();
    } else {
        rootRacketOperation.RotateInWorld({0, ROT_SPEED, 0});
    }
}

void RacketSelectManager::FollowFinger() {
    const Ref<TouchManager> touches = TouchManager::Instance();
    // A touch has to hit the area once; from then on it keeps hold until it ends, even when it
    // slides outside.
    isTouch = touches->TouchFlg() && (isTouch || touches->CheckHitObject(hitCheckArea));
    if (!isTouch) return;
    // The idle turn stays off until the next CreateRacket.
    isAutoRot = false;
    const Vec3 drag = touches->GetMouseDeltaPos();
    // A sideways drag turns the racket about the world's y axis, an up or down drag about its x
    // axis.
    rootRacketOperation.RotateInWorld({drag.y, -drag.x, 0});
}

}  // namespace brisken
