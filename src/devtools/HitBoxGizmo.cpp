/*
 * Feeds the racket's hit box to the wire cube each late update, or erases it when neither the
 * racket's flag nor the O key asks for it.
 */
#include "devtools/HitBoxGizmo.h"

#include "engine/input/Input.h"
#include "rally/racket/Racket.h"

namespace brisken {

HitBoxGizmo::HitBoxGizmo(Ref<Racket> racket) : racket(racket) {
    mType = GizmoType::WIRE_CUBE;
}

void HitBoxGizmo::OnLateUpdate() {
    if (!racket->IsShowGizmos() && !Input::IsKeyHeld(Key{'O'})) return Erase();
    // The base class adds the node's position back.
    SetVec1(racket->HitCheckColCenterPos() - node.Position());
    SetVec2({racket->HitCheckWidth(), racket->HitCheckHeight(), racket->SizeRacketColAdjust().z});
    GizmoManager::OnLateUpdate();
}

}  // namespace brisken
