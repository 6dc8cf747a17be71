/*
 * Steers EscapeObject away from what the sensor on this component's node reports. OnTriggerStay
 * sets the direction and refills the timer, and OnUpdate turns and moves the object until the
 * timer runs out. The usual mover is switched off at the first sensing and on again at the end, so
 * the two do not move the object at the same time.
 */
#include "challenge/ObjEscape.h"

#include "challenge/ChallengeKit.h"
#include "challenge/ObjMove.h"
#include "challenge/ObjMovePath.h"
#include "challenge/Scene_Challenge.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace brisken {

void ObjEscape::OnStart() {
    // The sensor must be a trigger, since OnTriggerStay is where the flight begins.
    if (const Ref<Collider> sensor = node.Get<Collider>()) sensor->isTrigger = true;
}

void ObjEscape::SetMoverEnabled(bool enabled) {
    // If both movers are set, objMove alone is switched.
    if (objMove) {
        objMove->SetEnabled(enabled);
    } else if (objMovePath) {
        objMovePath->SetEnabled(enabled);
    }
}

// Away from the other object in the world, which is what the local positions give when both share a parent.
void ObjEscape::OnTriggerStay(Collider& other) {
    if (!EscapeObject) return;
    const Node obj = ChallengeKit::OwnerOf(other);
    const std::string& tag = obj.Tag();
    if (!ChallengeKit::IsWatched(tag, IS_BALL_CHECK, IS_OBJ_CHECK, IS_TARGET_CHECK) &&
        !(IS_UNTAGGED_CHECK && tag == "Untagged")) {
        return;
    }
    const Vec3 away = math::Normalized(EscapeObject.Position() - obj.Position());
    const float k = ESCAPE_SPEED * ESCAPE_TIME;
    // The height is dropped, so the flight stays level even when the other object is above or
    // below.
    const Vec3 flight{away.x * k, 0, away.z * k};
    // Refilled for as long as something is sensed, so the full ESCAPE_TIME runs from the last
    // contact.
    fCurrentTimer = ESCAPE_TIME;
    if (!bEscapeFlg) {
        bEscapeFlg = true;
        SetMoverEnabled(false);
        EscapeVector = flight;
    } else {
        // Mixes the old direction with the new one, so a second pursuer bends the flight. From (1,
        // 0, 0) with a flight of (0, 0, 1) it becomes about (0.71, 0, 0.71).
        EscapeVector = math::Normalized(EscapeVector + flight);
    }
    Log::Info(obj.Name() + "に対して逃走開始");
}

void ObjEscape::OnUpdate() {
    if (!bEscapeFlg || !EscapeObject) return;
    // These exits come before the timer, so an escape cut short here keeps its remaining time and
    // the mover stays off.
    if (CLEAR_STOP && Scene_Challenge::IsStageClear) return;
    if (FIELD_STOP && (Scene_Challenge::IsStageFailed || Scene_Challenge::IsStageOnceFailed)) return;
    const Vec3 heading{EscapeVector.x, 0, EscapeVector.z};
    // A zero heading has no direction to look along, so the rotation is left as it is.
    if (math::Length(heading) > 0) {
        EscapeObject.SetRotation(math::Slerp(node.Rotation(), math::LookRotation(heading), TURN_SPEED));
    }
    EscapeObject.Translate({0, 0, ESCAPE_SPEED * Time::Delta()});
    fCurrentTimer -= Time::Delta();
    if (fCurrentTimer > 0) return;
    bEscapeFlg = false;
    SetMoverEnabled(true);
}

}  // namespace brisken
