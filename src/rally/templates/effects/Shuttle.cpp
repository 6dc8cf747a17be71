#include "engine/effects/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"
#include "rally/ball/SuperMoveEffect.h"
#include "rally/templates/effects/EffectParts.h"
#include "rally/templates/effects/EffectTemplates.h"

namespace brisken {
namespace {

using namespace effects;

// The cork is the collider's size. The skirt is larger than life, so that it can be followed at the far end.
Mesh ShuttleMesh() {
    constexpr int FEATHERS = 10;
    constexpr float CORK = geometry::SHUTTLE_RADIUS;
    Mesh shuttle;
    shuttle.Add(shape::Lathe({{CORK, -0.005f}, {0.046f, 0.022f}, {0.028f, 0.043f}, {0, CORK}}), 0xFFF0D2);
    shuttle.Add(shape::Cylinder(CORK + 0.002f, 0.03f), 0xFF4A1C, {.at = {0, -0.018f, 0}});
    // Seen from behind, the inside of the skirt leads the eye to the band.
    shuttle.Add(shape::Lathe({{0, -0.06f}, {0.03f, -0.075f}}), 0xFF4A1C, {.outlined = false});
    shuttle.Add(shape::Lathe({{0.03f, -0.075f}, {0.088f, -0.15f}, {0.092f, -0.15f}, {0.044f, -0.03f}}, FEATHERS),
                0xE4ECF6);

    const Mesh vane = shape::Extrude({{0.008f, 0},
                                      {0.03f, -0.115f},
                                      {0.027f, -0.15f},
                                      {0, -0.178f},
                                      {-0.027f, -0.15f},
                                      {-0.03f, -0.115f},
                                      {-0.008f, 0}},
                                     0.006f);
    // Brighter than white, so that it stays white in the shade.
    constexpr Color FEATHER{1.18f, 1.2f, 1.18f};
    for (int i = 0; i < FEATHERS; ++i) {
        Mesh feather;
        feather.Add(vane, FEATHER, {.at = {0, -0.03f, -0.045f}, .turn = {24, 0, 0}});
        shuttle.Merge(feather, {.turn = {0, 360.f * i / FEATHERS, 0}});
    }
    return shuttle;
}

Ref<MeshRenderer> AddShadow(Node field, float height, float size) {
    const auto shadow =
        AddMesh(field, Share(shape::Plane(Vec2(size))),
                {.texture = "shuttle_shadow", .clampTexture = true, .lit = false, .blend = Blend::Alpha},
                {.at = {0, height + 0.015f, geometry::SHUTTLE_START.z}});
    shadow->node.SetName("ShuttleShadow");
    shadow->renderQueue = SHADOW;
    return shadow;
}

// A hidden comet's tail with sparks.
Node AddComet(Node shuttle, std::string_view name, Color head, Color tail) {
    const Node comet = shuttle.AddChild(name);
    comet.SetActive(false);
    const auto streak = comet.Add<TrailRenderer>();
    streak->time = 0.25f;
    streak->startWidth = 0.26f;
    streak->colorOverLength = {
        {0, head.WithAlpha(0)}, {0.08f, head}, {0.45f, tail.WithAlpha(0.85f)}, {1, tail.WithAlpha(0)}};
    streak->renderQueue = TRAIL;
    AddSparks(comet, {.picture = "particle_sparkle",
                      .loop = true,
                      .rate = 70,
                      .radius = 0.12f,
                      .lifetime = {0.2f, 0.35f},
                      .speed = {0.5f, 1.4f},
                      .size = {0.12f, 0.24f},
                      .colors = {WHITE, head, tail},
                      .sizeOverLife = {{0, 0.f}, {0.25f, 1.f}, {1, 0.f}},
                      .worldSpace = true});
    return comet;
}

}  // namespace

void DressShuttle(Ref<Ball> ball) {
    // As wide as the strip along the desk's edge in which Ball slides the picture in place of the quad.
    constexpr float DESK_SHADOW_SIZE = 0.29f;
    const Node field = ball->node.Parent();
    // It is drawn over every effect, and shows through the near racket, which often stands in front of it.
    ball->body = AddMesh(ball->node, CachedMesh("Shuttle", ShuttleMesh),
                         {.outline = 0.012f, .blend = Blend::Alpha, .hiddenAlpha = 0.75f});
    ball->body->renderQueue = SHUTTLE;
    ball->rendererShadow = AddShadow(field, geometry::SURFACE_HEIGHT, DESK_SHADOW_SIZE);
    ball->rendererFloorShadow = AddShadow(field, 0, 0.45f);
    ball->smashEffect = AddComet(ball->node, "SmashEffect", YELLOW, RED);
    ball->superEffect = AddComet(ball->node, "SuperEffect", WHITE, WHITE).Add<SuperMoveEffect>();
    ball->superEffect->mainColor = {RED, SKY, GREEN, PURPLE};
}

}  // namespace brisken
