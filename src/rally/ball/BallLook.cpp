/*
 * Draws what the shuttle shows besides its flight: shadows, colour, trails and shot effects. The
 * shadows are placed anew from its position each time UpdateShadows runs, while trails and effects
 * change only on events such as a hit or a new serve. The smash and super states have no flags of
 * their own: IsSmash and IsSuper ask whether the effect is showing, so hiding the effects also
 * ends those states. Starting either effect disables the trails first.
 */
#include <algorithm>

#include "data/ResourceName.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "rally/ball/Ball.h"
#include "rally/ball/SuperMoveEffect.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

// A desk half as seen from above, in the field's frame.
struct Footprint {
    // The second component of these vectors is depth, the z of the field.
    Vec2 middle, halfSize;

    explicit Footprint(const BoxCollider& box)
        : middle(box.center.x, box.center.z), halfSize(box.size.x / 2, box.size.z / 2) {}

    // Both comparisons are strict, so a point exactly on the edge is outside.
    bool Contains(Vec2 point) const {
        return std::abs(point.x - middle.x) < halfSize.x && std::abs(point.y - middle.y) < halfSize.y;
    }

    // From the point back to where a whole shadow still fits.
    Vec2 WayInside(Vec2 point) const {
        // With a half size of 1 the reach is 0.927: an offset of 1.2 gives a way of -0.273, and an
        // offset of 0.5 gives 0.
        const Vec2 reach = halfSize * 0.927f, offset = point - middle;
        return Vec2(math::Clamp(offset.x, -reach.x, reach.x), math::Clamp(offset.y, -reach.y, reach.y)) - offset;
    }
};

Vec2 AtMostOne(Vec2 v) {
    return {math::Clamp(v.x, -1, 1), math::Clamp(v.y, -1, 1)};
}

void PlaceOver(Node shadow, float x, float z) {
    shadow.SetPosition({x, shadow.Position().y, z});
}

// Hiding sets the widths to zero as well as the time, so a later change of time alone does not
// bring the trail back.
void ShowTrail(TrailRenderer& trail, bool show) {
    trail.startWidth = show ? 0.13f : 0;
    trail.endWidth = show ? 0.05f : 0;
    trail.time = show ? Ball::TRAIL_TIME : 0;
}

}  // namespace

// The desk's shadow stops short of the edge, and from there its picture slides off instead.
void Ball::UpdateShadows() {
    constexpr float TEXTURE_PER_UNIT = 5;

    const Vec3 world = node.Position();
    const Vec2 local{node.LocalPosition().x, node.LocalPosition().z};
    // The half is chosen by the sign of the local depth, so DeskColList must hold the near half
    // first.
    const Vec2 wayInside = Footprint(*desk->DeskColList()[local.y < 0 ? 0 : 1]).WayInside(local);
    const bool isOverDesk = std::ranges::any_of(desk->DeskColList(),
                                                [local](const auto& half) { return Footprint(*half).Contains(local); });

    const Vec2 pull = AtMostOne(wayInside);
    PlaceOver(rendererShadow->node, world.x + pull.x, world.z + pull.y);
    // The offset grows five times as fast as the way inside: -0.1 slides the picture by -0.5, and
    // from -0.2 on it stays at the limit of -1. Off the desk it is held at a full offset on both
    // axes.
    rendererShadow->material.textureOffset = isOverDesk ? AtMostOne(wayInside * TEXTURE_PER_UNIT) : Vec2(1, 1);

    // The camera sees under the desk, so parking the floor's shadow there is not enough to hide it.
    rendererFloorShadow->SetEnabled(!isOverDesk);
    const Vec3 onFloor = isOverDesk ? desk->node.Position() : world;
    PlaceOver(rendererFloorShadow->node, onFloor.x, onFloor.z);
    rendererFloorShadow->SetEnabled(!isOverDesk);  // the camera sees under the desk
}

Material& Ball::Mat() {
    // The renderer is looked up on first use and then kept, so every colour change must go through
    // Mat rather than read body directly.
    if (!body) body = node.GetInChildren<MeshRenderer>(true);
    return body->material;
}

void Ball::SetAlpha(bool isEnable) {
    // The shuttle waits for a serve at half alpha. A hit calls RestoreOutline, which makes only
    // the outline opaque and leaves the body as it was.
    const float alpha = isEnable ? 1 : 0.5f;
    Mat().color = baseBallColor.WithAlpha(alpha);
    Mat().outlineColor = baseOutLineColor.WithAlpha(alpha);
}

void Ball::RestoreOutline() {
    Mat().outlineColor = baseOutLineColor.WithAlpha(1);
}

// A boss's shuttle is as white as any other.
void Ball::SetColor(ColorType /*colorType*/) {
    baseBallColor = colors::WHITE;
    SetAlpha(false);
}

void Ball::SetTrailColor(GameDataParams::BallTrailColorType front, GameDataParams::BallTrailColorType back) {
    const std::array colorBySide{front, back};
    for (size_t side = 0; side < arrayTrail.size(); ++side) {
        // The old trail is a child of the shuttle, so it has to go before its replacement is
        // attached, or repeated calls would pile trails up.
        if (arrayTrail[side]) arrayTrail[side]->node.Destroy();
        const Node trail = Instantiate("Trail/Trail_" + std::to_string(static_cast<int>(colorBySide[side])), node);
        trail.SetLocalPosition({0, -0.015f, 0});
        arrayTrail[side] = trail.Get<TrailRenderer>();
        // A new trail starts hidden and appears once ChangeTrailColor names its side.
        ShowTrail(*arrayTrail[side], false);
    }
}

void Ball::ChangeTrailColor(int racketNo) {
    for (int side = 0; side < std::ssize(arrayTrail); ++side) {
        // Just the named racket's trail is shown; the other is hidden in the same pass.
        if (arrayTrail[side]) ShowTrail(*arrayTrail[side], side == racketNo);
    }
}

void Ball::DisableTrail() {
    for (const auto& trail : arrayTrail) {
        if (!trail) continue;
        ShowTrail(*trail, false);
        // Hiding stops new trail from being drawn, while Clear removes what is already there, so
        // no streak is left when the shuttle is moved to its serve position.
        trail->Clear();
    }
}

void Ball::SetTrailTime(float seconds) {
    for (const auto& trail : arrayTrail) {
        // Only the time changes here. A trail hidden by ShowTrail keeps its zero widths and stays
        // invisible.
        if (trail) trail->time = seconds;
    }
}

bool Ball::IsSmash() const {
    return smashEffect && smashEffect.IsActiveSelf();
}

bool Ball::IsSuper() const {
    return superEffect && superEffect->IsShow();
}

void Ball::SetSmashEffect() {
    // SetRacketHit hides both shot effects, so a stroke has to call this after it for the smash to
    // stay visible.
    DisableTrail();
    smashEffect.SetActive(true);
}

void Ball::SetSuperShot(GameDataParams::SuperShotType type) {
    superShotType = type;
    SetSuperEffect(type);
}

void Ball::SetSuperEffect(GameDataParams::SuperShotType type) {
    DisableTrail();
    superEffect->ChangeColor(type);
    superEffect->Show();
}

void Ball::HideShotEffects() {
    if (smashEffect) smashEffect.SetActive(false);
    if (superEffect) superEffect->Hide();
}

void Ball::CreateCrashEffect(Node rootEffect) {
    Instantiate(ResourceName::EFFECT_CRASH_WAVE, node.Position(), {}, rootEffect).DestroyAfter(0.5f);
}

void Ball::CreateBoundEffect(Node rootEffect) {
    // The effects must still be showing at the bounce for the stronger wave to be chosen.
    const char* wave = IsSmash() || IsSuper() ? ResourceName::EFFECT_SMASH_WAVE : ResourceName::EFFECT_WAVE;
    Instantiate(wave, node.Position(), {}, rootEffect);
}

}  // namespace brisken
