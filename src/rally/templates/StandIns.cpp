// Plain shapes that let the rules run until the real models and effects replace them.

#include "data/ResourceName.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Shapes.h"
#include "frame/widgets/UiSlicedController.h"
#include "rally/Geometry.h"
#include "rally/ball/SuperMoveEffect.h"
#include "rally/field/DeskScript.h"
#include "rally/field/StageScript.h"
#include "rally/racket/RacketScript.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/rackets/RacketTemplates.h"
#include "rally/templates/stages/StageTemplates.h"

namespace brisken {

using namespace geometry;

// Rackets

void RegisterRacketTemplates() {
    Templates::Register("Racket/Plain", [](Node root) {
        root.Add<MeshRenderer>(Share(Mesh()
                                         .Add(shape::Box({0.45f, 0.03f, 0.55f}), 0x2E9BF0, {.at = {0, 0, -0.82f}})
                                         .Add(shape::Box({0.06f, 0.06f, 0.6f}), 0x303030, {.at = {0, 0, -0.3f}})));
        root.Add<BoxCollider>(RACKET_BOX_SIZE, RACKET_BOX_CENTER)->isQueryOnly = true;
        root.Add<RacketScript>()->length = RACKET_LENGTH;
    });
}

std::vector<RacketListManager::ResNameData> RacketResourceNames() {
    return {static_cast<size_t>(GameDataParams::GetRacketNum()), {"Racket/Plain"}};
}

// Effects

void RegisterEffectTemplates() {
    const auto brief = [](Node root) { root.DestroyAfter(0.5f); };
    for (int i = 0; i <= 17; ++i) Templates::Register(ResourceName::EFFECT_RECEIVE + std::to_string(i), brief);
    for (int i = 0; i <= 11; ++i)
        Templates::Register("Trail/Trail_" + std::to_string(i), [](Node root) { root.Add<TrailRenderer>(); });
    Templates::Register(ResourceName::EFFECT_CRASH_WAVE, brief);
    Templates::Register(ResourceName::EFFECT_SMASH_WAVE, brief);
    Templates::Register(ResourceName::EFFECT_WAVE, brief);
    Templates::Register("AppearEffect", brief);
    Templates::Register("EffectBoss", [](Node) {});
}

void DressShuttle(Ref<Ball> ball) {
    const Node field = ball->node.Parent();
    const SharedMesh shadow = Share(Mesh().Add(shape::Disc(0.08f), 0x504030));
    ball->body = AddMesh(ball->node, Share(shape::Sphere(0.07f)));
    ball->rendererShadow = AddMesh(field, shadow, {}, {.at = {0, SURFACE_HEIGHT + 0.02f, 0}});
    ball->rendererFloorShadow = AddMesh(field, shadow, {}, {.at = {0, 0.02f, 0}});
    ball->smashEffect = ball->node.AddChild("SmashEffect");
    ball->superEffect = ball->node.AddChild("SuperEffect").Add<SuperMoveEffect>();
}

Ref<UiSlicedController> AddRacketShadow(Node field) {
    return AddUiSprite<UiSlicedController>(
        field, pictures::WHITE,
        {.at = {0, SURFACE_HEIGHT + 0.015f}, .color = {0, 0, 0, 0.2f}, .scale = RACKET_SHADOW_SCALE});
}

std::array<Ref<UiSpriteController>, 2> AddLandingMark(Node field) {
    const auto mark = AddUiSprite(field, pictures::WHITE, {.at = {0, SURFACE_HEIGHT + 0.01f}, .size = Vec2(0.1f)});
    mark->node.SetLocalEuler({90, 0, 0});
    return {mark, AddUiSprite(mark->node, pictures::WHITE, {.size = Vec2(0.2f)})};
}

std::array<Ref<Sprite>, 4> AddServeHighlights(Node field) {
    return {AddSprite(field, ""), AddSprite(field, ""), AddSprite(field, ""), AddSprite(field, "")};
}

// Stages

void RegisterStageTemplates() {
    Templates::Register("Stage/Plain", [](Node root) {
        const auto stage = root.Add<StageScript>();
        stage->COURT_SPRITE = pictures::WHITE;
        stage->FLOOR_MATERIAL.color = Color::Hex(0x8899AA);
    });
    Templates::Register("Desk/Desk_0", [](Node root) {
        AddMesh(root, Share(Mesh().Add(shape::Box({4, 0.3f, 8}), 0xD9A566)), {},
                {.at = {0, SURFACE_HEIGHT - 0.15f, 0}});
    });
    for (int i = 0; i < 5; ++i) Templates::Register(ResourceName::DESK_SUBSET_NORMAL + std::to_string(i), [](Node) {});
    for (int i = 0; i < 2; ++i) {
        Templates::Register(ResourceName::NET + std::to_string(i), [](Node root) {
            AddNetColliders(root);
            const auto box = root.Get<BoxCollider>();
            AddMesh(root, Share(shape::Box(box->size)), {.color = {1, 1, 1, 0.5f}}, {.at = box->center});
        });
    }
}

std::vector<StageListManager::StageData> StageList() {
    return {GameDataParams::DESK_NUM, {"教室", pictures::WHITE, "Plain"}};
}

Ref<MeshRenderer> AddFloor(Node field) {
    return AddMesh(field, Share(shape::Plane(Vec2(FLOOR_SIZE))));
}

Ref<Sprite> AddCourtLines(Node field) {
    const auto court = AddSprite(
        field, "",
        {.at = {0, SURFACE_HEIGHT + 0.005f}, .size = Vec2(COURT_WIDTH, 2 * COURT_DEPTH), .color = {1, 1, 1, 0.3f}});
    court->node.SetLocalEuler({90, 0, 0});
    return court;
}

void AddDeskProps(Ref<DeskScript>) {}

}  // namespace brisken
