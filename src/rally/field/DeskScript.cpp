/*
 * Tells where a world point lies relative to the net and the desk's halves, and looks after the
 * desk model, its doodles and its loose props. The tests measure from this component's own node,
 * so they move along with it.
 */
#include "rally/field/DeskScript.h"

#include "data/ResourceName.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/field/DeskGraffiti.h"

namespace brisken {
namespace {

// The divisor sets how much of the box is used, and 2 would reach its edges. For a box 10 wide,
// 2.5 gives 4 either way and 3 gives about 3.3. The box's local position becomes the props' own,
// which only lines up if their parents' frames agree.
void Scatter(const std::vector<Node>& props, const BoxCollider& area, float sizeDivisor) {
    const Vec3 middle = area.node.LocalPosition();
    const Vec3 reach = area.size / sizeDivisor;
    for (const Node& prop : props) {
        if (!prop) continue;
        const float x = middle.x + Random::Range(-reach.x, reach.x);
        const float z = middle.z + Random::Range(-reach.z, reach.z);
        prop.SetLocalPosition({x, prop.LocalPosition().y, z});
    }
}

bool IsOnSide(Vec3 fromNet, int side, float halfWidth, float depth) {
    // Side 0 lies towards negative z, so z = -2 is 2 outward for side 0 and -2 for side 1. A point
    // exactly above the net counts for both.
    const float outward = side == 0 ? -fromNet.z : fromNet.z;
    return outward >= 0 && outward <= depth && std::abs(fromNet.x) <= halfWidth;
}

}  // namespace

bool DeskScript::IsInCourt(Vec3 pos, int side, float margin) const {
    const Vec3 court = courtSize[0]->size;
    // The box is as wide as the whole court but only as deep as one side, hence x is halved and z
    // is not.
    return IsOnSide(pos - node.Position(), side, court.x / 2 + margin, court.z + margin);
}

bool DeskScript::IsNearNet(Vec3 pos, int side) const {
    const Vec3 zone = serviceCourtSize[0]->size;
    return IsOnSide(pos - node.Position(), side, zone.x / 2, zone.z);
}

bool DeskScript::IsOverDesk(Vec3 pos) const {
    const auto sizeOf = [](Ref<BoxCollider> half) { return half->size * half->node.LocalScale(); };
    const Vec3 front = sizeOf(DeskColFront()), back = sizeOf(DeskColBack());
    const Vec3 at = pos - node.Position();
    return std::abs(at.x) <= front.x / 2 && std::abs(at.z) <= (front.z + back.z) / 2;
}

void DeskScript::CreateDesk(int no) {
    deskObj.Destroy();
    deskObj = Instantiate(ResourceName::DESK + std::to_string(no), node.Position(), {}, node);
}

void DeskScript::CreateGraffiti(int no, Node createAnchor) {
    DestroyGraffiti();
    deskGraffiti =
        Instantiate(ResourceName::DESK_GRAFFITI, createAnchor.Position(), {}, createAnchor).Get<DeskGraffiti>();
    deskGraffiti->SetColor(no);
    deskGraffiti->UpdateGraffiti(courtSize);
}

void DeskScript::DestroyGraffiti() {
    if (deskGraffiti) deskGraffiti->node.Destroy();
}

void DeskScript::SetDrop(const CourtBoxes& arrayDropCol) {
    Scatter(arrayObjFront, *arrayDropCol[0], 2.5f);
    Scatter(arrayObjBack, *arrayDropCol[1], 3);
}

std::vector<int> DeskScript::GetFallObjectIdx() const {
    std::vector<int> fallen;
    for (int i = 0; i < std::ssize(arrayAreaObj); ++i) {
        if (!arrayAreaObj[i]) continue;
        const auto body = arrayAreaObj[i].GetInChildren<RigidBody>(true);
        // The body's own node is measured, as that is what physics moves.
        if (body && body->node.Position().y <= geometry::FALLEN_HEIGHT) fallen.push_back(i);
    }
    return fallen;
}

void DeskScript::SetSuspendResume(int idx) {
    // Destroying the prop leaves its slot in the array, so the other indices from GetFallObjectIdx
    // still fit.
    if (idx >= 0 && idx < std::ssize(arrayAreaObj)) arrayAreaObj[idx].Destroy();
}

}  // namespace brisken
