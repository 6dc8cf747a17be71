#include "gacha/GachaBall.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "rally/ball/SuperMoveEffect.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

constexpr float INNER_EDGE = 0.927f;   // of a half-court's half size: where a whole shadow still fits
constexpr float TEXTURE_PER_UNIT = 5;  // how fast the desk shadow's picture slides off the edge
constexpr float MOVING = 0.1f;         // squared speed, or squared step, below which it keeps its attitude
constexpr float HIT_LIFT = 1.2f;       // ball sizes above the desk top, for a hit on it
constexpr float HIT_OUTLINE = 0.012f;  // as the rally's shuttle has it

// How far to come back on one axis to the inner edge, limited to one unit.
float WayInside(float value, float middle, float halfSize, float scale = 1) {
    const float reach = middle + INNER_EDGE * halfSize;
    const float back = middle - INNER_EDGE * halfSize;
    if (value > middle) return std::clamp(scale * (reach - value), -1.f, 0.f);
    return std::clamp(scale * (back - value), 0.f, 1.f);
}

bool IsInside(const BoxCollider& box, float x, float z) {
    return std::abs(x - box.center.x) < box.size.x / 2 && std::abs(z - box.center.z) < box.size.z / 2;
}

}  // namespace

// Unlike the rally's shuttle, its size stays the constructor's: the show's sizes are tuned to it.
void GachaBall::OnCreate() {
    baseBallColor = colors::WHITE;
    baseOutLineColor = colors::BLACK;
    Ball::Init({});
    isPointConfirmed = false;
}

void GachaBall::Init() {
    Ball::Init({});
    isPointConfirmed = false;
}

void GachaBall::UpdateMethod() {
    if (!isPointConfirmed) TurnNoseFirst();
    localPosPrev = node.LocalPosition();
    UpdateShadows();
    if (isPointConfirmed) rigid->velocity *= LANDED_BRAKE;
}

void GachaBall::TurnNoseFirst() {
    Vec3 direction = rigid->velocity;
    if (math::Dot(direction, direction) <= MOVING) {
        direction = node.LocalPosition() - localPosPrev;
        if (math::Dot(direction, direction) <= MOVING) return;
    }
    const Quat noseFirst = math::LookRotation(direction) * math::Euler(90, 0, 0);
    node.SetRotation(math::Slerp(node.Rotation(), noseFirst, 0.5f));
}

void GachaBall::UpdateShadows() {
    if (!deskColList[0] || !deskColList[1] || !rendererShadow || !rendererFloorShadow) return;
    const Vec3 local = node.LocalPosition(), world = node.Position();
    const BoxCollider& half = *deskColList[local.z < 0 ? 0 : 1];
    const Vec2 middle{half.center.x, half.center.z}, halfSize{half.size.x / 2, half.size.z / 2};

    const float dx = WayInside(local.x, middle.x, halfSize.x), dz = WayInside(local.z, middle.y, halfSize.y);
    rendererShadow->node.SetPosition({world.x + dx, rendererShadow->node.Position().y, world.z + dz});

    const bool isOverDesk = IsInside(*deskColList[0], local.x, local.z) || IsInside(*deskColList[1], local.x, local.z);
    const Vec3 onFloor = isOverDesk && deskScript ? deskScript->node.Position() : world;
    rendererFloorShadow->node.SetPosition({onFloor.x, rendererFloorShadow->node.Position().y, onFloor.z});
    // The camera sees under the desk, so the floor's shadow is put out rather than parked there.
    rendererFloorShadow->SetEnabled(isShown && !isOverDesk);

    rendererShadow->material.textureOffset = isOverDesk
                                                 ? Vec2(WayInside(local.x, middle.x, halfSize.x, TEXTURE_PER_UNIT),
                                                        WayInside(local.z, middle.y, halfSize.y, TEXTURE_PER_UNIT))
                                                 : Vec2(1, 1);
}

void GachaBall::Show(bool show) {
    isShown = show;
    node.SetActive(show);
    const Vec3 world = node.Position();
    for (const auto& shadow : {rendererShadow, rendererFloorShadow}) {
        if (!shadow) continue;
        shadow->node.SetPosition({world.x, shadow->node.Position().y, world.z});
        shadow->SetEnabled(show);
    }
}

void GachaBall::SetRacketHit(int racketNo, bool /*isServe*/) {
    if (deskSurfaceAnchor && deskSurfaceAnchor.Position().y >= node.Position().y - ballSize) {
        SetPositionY(node, deskSurfaceAnchor.Position().y + HIT_LIFT * ballSize);
    }
    lastTouchRacketNo = racketNo;
    isNet = false;
    Mat().outline = HIT_OUTLINE;
    Mat().outlineColor = baseOutLineColor;
    if (smashEffect) smashEffect.SetActive(false);
    if (superEffect) superEffect->Hide();
    isShotServe = true;
    stopTime = 5;
}

void GachaBall::SetSmashEffect(bool flg) {
    if (smashEffect) smashEffect.SetActive(flg);
}

void GachaBall::SetTrailEffect(bool flg) {
    if (trailEffect) trailEffect.SetActive(flg);
}

void GachaBall::Shot() {
    rigid->isKinematic = true;
    localPosPrev = node.LocalPosition();
}

// The burst removes itself on the game clock and hangs under the slot, so a retry, a hidden shuttle or leaving the
// gacha cannot strand it.
void GachaBall::Stop() {
    rigid->isKinematic = false;
    SetSmashEffect(false);
    if (gachaHitEffect) {
        const Node burst = Instantiate(gachaHitEffect, node.Position(), {}, effectRoot);
        burst.DestroyAfter(HIT_EFFECT_SECONDS);
    }
    AudioManager::Instance()->SePlay(Se::FIREWORKS_EXPLO);
}

void GachaBall::CreateShadow() {
    for (Ref<MeshRenderer>* shadow : {&rendererShadow, &rendererFloorShadow}) {
        if (!*shadow) continue;
        const Node copy = (*shadow)->node.Clone();
        *shadow = copy.Get<MeshRenderer>();
    }
}

void GachaBall::DeleteShadow() {
    if (rendererShadow) rendererShadow->node.Destroy();
    if (rendererFloorShadow) rendererFloorShadow->node.Destroy();
}

void GachaBall::OnCollisionEnter(const Collision& contact) {
    if (contact.node && contact.node.Tag() == GameDataParams::TAG_DESK) isPointConfirmed = true;
}

}  // namespace brisken
