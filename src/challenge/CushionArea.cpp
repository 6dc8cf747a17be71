/*
 * Divides the velocity of what touches the area, on entry, during contact, or both. The trigger
 * and collision callbacks meet in ReduceSpeed, which picks the divisor and decides whether the
 * object counts. Lasting contact passes through Stay first, which reads a countdown kept per
 * object in decayIntervalData. OnUpdate runs these countdowns down and drops entries whose object
 * is gone.
 */
#include "challenge/CushionArea.h"

#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeObj.h"
#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace brisken {

bool CushionArea::ReduceSpeed(Node _obj, bool _hit) {
    const float divisor = _hit ? REDUCE_SPEED_HIT : REDUCE_SPEED_STAY;
    // A zero divisor turns that kind of slowing off and keeps the divisions below defined. With
    // 1.1, a speed of 11 becomes 10.
    if (divisor == 0) return false;
    const std::string& tag = _obj.Tag();
    if (tag == GameDataParams::TAG_BALL) {
        if (!IS_BALL_CHECK) return false;
        const Ref<ChallengeBall> ball = ChallengeKit::Shuttle();
        if (!ball || !ball->Rigid()) return false;
        ball->Rigid()->velocity /= divisor;
        return true;
    }
    if (!ChallengeKit::IsWatched(tag, false, IS_OBJ_CHECK, IS_TARGET_CHECK)) return false;
    const Ref<ChallengeObj> stageObj = ChallengeKit::StageObj(_obj);
    if (!stageObj || !stageObj->Rigid()) return false;
    Log::Info("クッション反映 : " + _obj.Name());
    stageObj->Rigid()->velocity /= divisor;
    return true;
}

// The pointer leads into the vector, so it must not be kept past a push_back or an erase.
CushionArea::DecayIntervalData* CushionArea::GetDecayIntervalData(Node _obj) {
    for (DecayIntervalData& entry : decayIntervalData) {
        if (entry.obj == _obj) return &entry;
    }
    return nullptr;
}

float CushionArea::GetNowDecayInterval(Node _obj) {
    const DecayIntervalData* entry = GetDecayIntervalData(_obj);
    return entry ? entry->intervalTime : 0;
}

void CushionArea::ResetDecayInterval(Node _obj) {
    if (DecayIntervalData* entry = GetDecayIntervalData(_obj)) {
        entry->intervalTime = DECAY_INTERVAL;
    } else {
        decayIntervalData.push_back({_obj, DECAY_INTERVAL});
    }
}

void CushionArea::OnUpdate() {
    for (auto entry = decayIntervalData.rbegin(); entry != decayIntervalData.rend();) {
        if (!entry->obj) {
            // A reverse iterator's base lies one past its element, hence the std::next. Wrapping
            // what erase returns continues with the element before the erased one, so none is
            // skipped.
            entry = std::reverse_iterator(decayIntervalData.erase(std::next(entry).base()));
        } else {
            entry->intervalTime -= Time::Delta();
            ++entry;
        }
    }
}

void CushionArea::Stay(Node obj) {
    if (!IS_STAY_EFFECT) return;
    const DecayIntervalData* entry = GetDecayIntervalData(obj);
    if (entry && entry->intervalTime > 0) return;
    // The countdown restarts after a real slowing. Entry hits do not start it, so a stay may slow
    // the object again right after a hit.
    if (ReduceSpeed(obj, false)) ResetDecayInterval(obj);
}

void CushionArea::OnTriggerEnter(Collider& other) {
    if (IS_HIT_EFFECT) ReduceSpeed(ChallengeKit::OwnerOf(other), true);
}

void CushionArea::OnCollisionEnter(const Collision& collision) {
    if (IS_HIT_EFFECT) ReduceSpeed(collision.node, true);
}

void CushionArea::OnTriggerStay(Collider& other) {
    Stay(ChallengeKit::OwnerOf(other));
}

void CushionArea::OnCollisionStay(const Collision& collision) {
    Stay(collision.node);
}

}  // namespace brisken
