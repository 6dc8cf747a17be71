/*
 * Shows a prize in a frame that spins open and lets a finger turn it. A caller clears the old copy
 * with DeleteEraser, opens the frame and fills it with PopPen; Close only moves the frame away and
 * leaves the copy in place. createEraser ties the parts together: PopPen sets it, OnUpdate handles
 * drags only while it is set, and DeleteEraser empties it. The pop effect is switched separately
 * from the frame's movement.
 */
#include "gacha/GachaDialog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/TouchManager.h"
#include "gacha/GachaSetting.h"

namespace brisken {
namespace {

constexpr float OPEN_TIME = 0.3f;
constexpr float CLOSE_TIME = 1;
constexpr float SPIN_DEGREES = 720;  // two turns while it grows
constexpr float PULSE_SCALE = 0.9f, PULSE_TIME = 0.5f;
constexpr Vec3 PEN_EULER{-20, -150, 40};

}  // namespace

void GachaDialog::OnStart() {
    Init();
    Tween::ScaleTo(retryButton, {X = PULSE_SCALE, Y = PULSE_SCALE, TIME = PULSE_TIME, IS_LOCAL = true,
                                 EASE_TYPE = Ease::linear, LOOP_TYPE = LoopType::pingPong});
}

void GachaDialog::Init() {
    backFrame.SetLocalPosition({0, PARK_Y, 0});
    HideEffect();
}

void GachaDialog::Open() {
    backFrame.SetLocalPosition({});
    backFrame.SetLocalScale({0, 0, 1});
    Tween::ScaleTo(backFrame, {X = 1.f, Y = 1.f, TIME = OPEN_TIME, EASE_TYPE = Ease::linear});
    // 720 degrees is two whole turns, so the frame comes to rest at the angle it started from.
    Tween::RotateBy(backFrame, {Z = SPIN_DEGREES, TIME = OPEN_TIME, EASE_TYPE = Ease::linear});
    CallAfter(OPEN_TIME, {this, &GachaDialog::PlayOpenSe});
}

void GachaDialog::PlayOpenSe() {
    AudioManager::Instance()->SePlay(Se::GACHA_RESULT);
}

void GachaDialog::Close() {
    Tween::MoveTo(backFrame, {Y = PARK_Y, TIME = CLOSE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
}

// Both checks come before any change, so a refused call leaves the previous prize, texts and mark
// as they were. An accepted one overwrites createEraser without destroying what it held, so
// DeleteEraser has to come first.
void GachaDialog::PopPen(Node obj, int _index, GameSaveData::RACKET_COLOR_TYPE _color) {
    if (!GachaSetting::IsPrize(_index)) return Log::Warning("GachaDialog: no prize " + std::to_string(_index));
    if (!obj) return Log::Warning("GachaDialog: nothing to show");

    colorMark.SetActive(_color != GameSaveData::RACKET_COLOR_TYPE::COLOR_0);
    // Undoes the turn that drags left from the last prize.
    PenPos.SetLocalRotation({});

    const Node copy = obj.Clone();
    copy.SetParent(PenPos, false);
    // A prize on show does not fall.
    for (const Ref<RigidBody>& body : copy.GetAllInChildren<RigidBody>(true)) {
        body->isKinematic = true;
        body->Remove();
    }
    copy.SetLocalPosition({});
    copy.SetEuler(PEN_EULER);
    copy.SetLocalScale(Vec3(PEN_SCALE));
    copy.SetLayer(penLayer);
    createEraser = copy;

    const GachaSetting::ERASER_SETTING& prize = GachaSetting::EraserTable[_index];
    comment->SetText(prize.comment);
    name->SetText(prize.name);
}

void GachaDialog::DeleteEraser() {
    createEraser.Destroy();
    createEraser = {};
}

void GachaDialog::ShowEffect() {
    PopEffect.SetActive(true);
}

void GachaDialog::HideEffect() {
    PopEffect.SetActive(false);
}

void GachaDialog::OnUpdate() {
    if (createEraser) DragTurn();
}

// A touch grabs the prize in the first frame that it passes over hitCheck, and then turns it wherever it moves. The
// frame of the lift is left out: it has no movement of its own, but still reports the one before it.
void GachaDialog::DragTurn() {
    const TouchManager& touch = *TouchManager::Instance();
    if (!touch.TouchFlg(0) || touch.CheckTouchUp(0)) {
        mTouchFlg = false;
        return;
    }
    if (touch.CheckHitObject(hitCheck, 0)) mTouchFlg = true;
    if (!mTouchFlg) return;
    const Vec3 delta = touch.GetMouseDeltaPos();
    // World axes keep the drag's direction the same however the prize is already turned: a move of
    // (10, 0) turns it by -10 about the vertical.
    PenPos.RotateInWorld({delta.y, -delta.x, 0});
}

}  // namespace brisken
