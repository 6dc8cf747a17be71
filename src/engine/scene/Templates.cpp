/*
 * Keeps builder functions by name and turns them into object trees, and passes scene requests on
 * to the World. The Instantiate overloads all end in Build, which creates a held root, runs the
 * template, sets the pose and then releases the root.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace brisken {
namespace {

struct Pose {
    Vec3 position;
    Quat rotation;
};

Node Build(std::string_view name, const Template& build, Node parent, std::optional<Pose> pose) {
    if (!build) {
        Log::Fault("missing template: " + std::string(name));
        return {};
    }

    // While the root is held, the tree below it is inactive, so components attached by the
    // template get no callbacks yet.
    const Node root = World::Get().CreateNode(name, parent, true);
    try {
        build(root);
    } catch (...) {
        // The hold is not released, so the components of a half-built tree are never created.
        root.Destroy();
        throw;
    }
    if (pose) {
        root.SetPosition(pose->position);
        root.SetRotation(pose->rotation);
    }
    // Release comes after the pose, as it may run OnCreate and OnEnable at once.
    World::Get().Release(root);
    return root;
}

constexpr std::string_view UNNAMED = "Object";

}  // namespace

void Templates::Register(std::string name, Template build) {
    // A second registration under the same name replaces the first.
    Get().byName.insert_or_assign(std::move(name), std::move(build));
}

Template Templates::Find(std::string_view name) {
    const auto found = Get().byName.find(name);
    return found != Get().byName.end() ? found->second : nullptr;
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Get().byName) names.push_back(entry.first);
    return names;
}

Node Instantiate(std::string_view name, Node parent) {
    return Build(name, Templates::Find(name), parent, {});
}

Node Instantiate(const Template& build, Node parent) {
    return Build(UNNAMED, build, parent, {});
}

Node Instantiate(std::string_view name, Vec3 position, Quat rotation, Node parent) {
    return Build(name, Templates::Find(name), parent, Pose{position, rotation});
}

Node Instantiate(const Template& build, Vec3 position, Quat rotation, Node parent) {
    return Build(UNNAMED, build, parent, Pose{position, rotation});
}

void Scenes::Load(std::string_view name) {
    World::Get().QueueScene(name, false);
}

void Scenes::LoadAdditive(std::string_view name) {
    World::Get().QueueScene(name, true);
}

bool Scenes::IsLoaded(std::string_view name) {
    return World::Get().IsSceneLoaded(name);
}

double Scenes::TimeSinceLoad() {
    // Additive loads do not reset this time.
    return Time::Elapsed() - World::Get().SceneLoadTime();
}

}  // namespace brisken
