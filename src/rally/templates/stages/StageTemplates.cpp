/*
 * Turns the list of places into stage templates and into entries for the stage list, and makes the
 * floor and court lines that a stage later dresses. Places() feeds both, and a place's id forms
 * the names of its template, court picture, floor texture and list picture, so these have to
 * agree. Registering only stores functions, and the scenery is built when a template is used.
 */
#include "rally/templates/stages/StageTemplates.h"

#include "engine/ui/Sprite.h"
#include "rally/Geometry.h"
#include "rally/field/StageScript.h"
#include "rally/templates/stages/desk/DeskTemplates.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken {
namespace {

using namespace geometry;
using namespace stages;

constexpr float FLOOR_TILE = 8;       // the side of one repeat of a floor's texture
constexpr float COURT_MARGIN = 0.1f;  // of a court's picture, outside the lines

// Darkens the edges of the view and leaves the desk bright. It stands just in front of the camera.
Node AddNightFade(Node root) {
    constexpr uint32_t POINTS = 16;
    constexpr Color NIGHT = Color::Hex(0x14103C, 0.75f);
    constexpr Vec2 CLEAR_RADII{0.27f, 0.5f};
    Mesh frame;
    for (uint32_t i = 0; i < POINTS; ++i) {
        // Even vertices form the clear inner ellipse and odd ones the dark outer one, 2.2 times as
        // large. Blending between them makes the fade, and the middle has no triangles at all.
        const Vec2 inner = shape::OnCircle(static_cast<float>(i) / POINTS) * CLEAR_RADII;
        frame.vertices.push_back({.position = {inner, 1}, .paint = NIGHT.WithAlpha(0)});
        frame.vertices.push_back({.position = {inner * 2.2f, 1}, .paint = NIGHT});
        // The remainder closes the ring: at the last point, 30 is joined to 0.
        const uint32_t here = 2 * i, next = 2 * ((i + 1) % POINTS);
        frame.indices.insert(frame.indices.end(), {here, next, here + 1, here + 1, next, next + 1});
    }
    return AddMesh(root, Share(std::move(frame)), {.lit = false, .blend = Blend::Alpha})->node;
}

void BuildStage(Node root, const Place& place) {
    const std::string id = place.id;
    const auto stage = root.Add<StageScript>();
    stage->DESK_TYPE = place.desk;
    stage->COURT_SPRITE = "court_" + id;
    stage->FLOOR_MATERIAL = {.texture = "floor_" + id, .lit = false};
    stage->IS_GRAFFITI = place.hasGraffiti;
    stage->IS_NIGHT = place.isNight;
    if (place.isNight) stage->nightFade = AddNightFade(root);

    // Scenery is lowered so that its height SURFACE_HEIGHT comes level with the root. The
    // decoration hangs below the same node and shares the shift.
    const Node ground = root.AddChild("Scenery", {0, -SURFACE_HEIGHT});
    Scenery::Build(ground, place.build);
    stage->OBJECT_ANCHOR = ground.AddChild("Decoration");
    for (const Place::Recipe pattern : place.patterns) {
        // The pattern is captured by value, because the function is kept by the stage and runs
        // after this loop has ended.
        stage->OBJECT_PATTERN_LIST.push_back([pattern](Node node) { Scenery::Build(node, pattern); });
    }
}

}  // namespace

// The order here is the order of the stage list.
std::vector<Place> stages::Places() {
    return {Classroom(), ScienceRoom(), CraftRoom(), Gym(),       Schoolyard(), Railway(),
            Beach(),     Festival(),    Moon(),      MusicRoom(), HotSpring(),  Aquarium()};
}

void RegisterStageTemplates() {
    for (const Place& place : Places()) {
        // The place is copied into the function, since the list it comes from is gone once
        // registration ends.
        Templates::Register(std::string("Stage/") + place.id, [place](Node root) { BuildStage(root, place); });
    }
    RegisterDesks();
    RegisterNets();
    RegisterAccessories();
    RegisterGraffiti();
}

std::vector<StageListManager::StageData> StageList() {
    std::vector<StageListManager::StageData> list;
    for (const Place& place : Places()) list.push_back({place.name, std::string("stage_") + place.id, place.id});
    return list;
}

Ref<MeshRenderer> AddFloor(Node field) {
    constexpr Vec2 SIZE{SET_WIDTH, 2 * HORIZON + 4};
    // Dividing by the tile keeps the texture's scale whatever the floor's size: 16 units hold two
    // repeats.
    const auto floor = AddMesh(field, Share(shape::Plane(SIZE, SIZE / FLOOR_TILE)));
    floor->renderQueue = FLOOR;
    return floor;
}

Ref<Sprite> AddCourtLines(Node field) {
    // The margin is added twice, once for each edge, so the picture is 0.2 larger than the lines
    // both ways.
    const Vec2 size = Vec2(COURT_WIDTH, 2 * COURT_DEPTH) + 2 * COURT_MARGIN;
    // The small lift keeps the picture from flickering against the surface.
    const auto court = AddSprite(field, "", {.at = {0, SURFACE_HEIGHT + 0.004f}, .size = size});
    court->node.SetLocalEuler(FACE_UP);
    court->renderQueue = COURT_LINES;
    return court;
}

}  // namespace brisken
