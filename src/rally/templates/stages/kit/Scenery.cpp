/*
 * Collects a stage's scenery and turns it into renderers below a node. Build runs a recipe on an
 * empty Scenery and calls AddMeshes last, because that moves the three models away. Pictures,
 * loose models and single-only scenery get their nodes at once, while the recipe is still running.
 */
#include "rally/templates/stages/kit/Scenery.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "rally/scenery/SingleOnlyStageObject.h"

namespace brisken::stages {
namespace {

constexpr Color SHADOW = Color::Hex(0x402848, 0.2f);

void SortNearToFar(Mesh& mesh) {
    struct Triangle {
        float depth;
        std::array<uint32_t, 3> corners;
    };
    std::vector<Triangle> triangles;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const auto z = [&](int corner) { return mesh.vertices[corners[corner]].position.z; };
        // A triangle counts by its farthest corner, so ground that runs to the horizon sorts with
        // the horizon. Its corners stay together in their order, which keeps the winding.
        triangles.push_back({std::max({z(0), z(1), z(2)}), corners});
    }
    std::ranges::stable_sort(triangles, {}, &Triangle::depth);
    for (size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = triangles[i / 3].corners[i % 3];
}

}  // namespace

void Scenery::Build(Node node, void (*recipe)(Scenery&)) {
    Scenery set;
    set.node = node;
    recipe(set);
    set.AddMeshes();
}

void Scenery::AddMeshes() {
    // The sheer mesh is left unsorted, as another order would change how its layers blend.
    SortNearToFar(flat);
    AddMesh(node, Share(std::move(solid)));
    AddMesh(node, Share(std::move(flat)), {.lit = false})->renderQueue = BACKDROP;
    AddMesh(node, Share(std::move(sheer)), {.lit = false, .blend = Blend::Alpha})->renderQueue = GROUND_SHADE;
}

void Scenery::Stand(const Mesh& model, Vec2 xz, float yaw, float scale) {
    const Vec3 at{xz.x, 0, xz.y};
    solid.Put(model, at, yaw, scale);

    const Bounds bounds = model.GetBounds();
    // A 2 by 1 footprint gets a 2.25 by 1.25 shadow, which turns and scales with the model. The
    // lift of 0.08 off the floor is added afterwards and does not scale.
    const Vec2 size = Vec2(bounds.size.x, bounds.size.z) + 0.25f;
    const auto outline = shape::RoundedRect(size, 0.45f * std::min(size.x, size.y));
    sheer.Put(Model().Cutout(outline, SHADOW, {bounds.center.x, 0, bounds.center.z}, FACE_UP),
              at + Vec3(0.12f, 0.08f, 0), yaw, scale);
}

Node Scenery::Picture(std::string_view name, float width, Vec3 center) const {
    const Vec2 size = pictures::SizeOf(name);
    // Keeps the picture's proportions: one of 200 by 100 hung at width 4 becomes 4 by 2.
    return AddSprite(node, name, {.at = center, .size = size * (width / size.x)})->node;
}

Ref<MeshRenderer> Scenery::Loose(Mesh model, Vec3 at) const {
    return AddMesh(node, Share(std::move(model)), {}, {.at = at});
}

void Scenery::Drift(Mesh model, Vec3 from, Vec3 to, float seconds) const {
    // One way takes the given seconds, so a full round takes twice as long.
    Tween::MoveTo(Loose(std::move(model), from)->node,
                  {POSITION = to, TIME = seconds, IS_LOCAL = true, EASE_TYPE = Ease::easeInOutSine,
                   LOOP_TYPE = LoopType::pingPong});
}

void Scenery::SingleOnly(void (*recipe)(Scenery&)) {
    Scenery set;
    set.node = node.AddChild("SingleOnly");
    set.node.Add<SingleOnlyStageObject>();
    recipe(set);
    // The parts are copied out before AddMeshes moves the models away.
    singleOnlyParts.insert(singleOnlyParts.end(), set.solid.parts.begin(), set.solid.parts.end());
    set.AddMeshes();
}

}  // namespace brisken::stages
