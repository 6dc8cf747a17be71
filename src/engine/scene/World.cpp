/*
 * Creates, activates, steps and destroys objects and their components. A change of activity first
 * marks the whole tree and then brings each affected component up to date through RefreshLive,
 * which runs the callbacks and keeps the step lists. Destruction is only queued, and
 * FlushDestroyed carries it out, so that objects stay valid while callbacks run. Callbacks may
 * change nearly everything here, which is why flags are set before a callback and lists are
 * swapped out before they are walked.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

namespace brisken {

using detail::NodeData;

namespace {

// Indexed by detail::Step, so the order must follow that enum.
constexpr void (Component::*STEP_METHODS[detail::STEP_COUNT])() = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                                                   &Component::OnAnimate, &Component::OnLateUpdate};

void CollectChildrenFirst(const NodeData& node, std::vector<Ref<Component>>& found) {
    for (const NodeData* child : node.children) CollectChildrenFirst(*child, found);
    found.insert(found.end(), node.components.begin(), node.components.end());
}

}  // namespace

World::~World() {
    // Done while the members still exist, since parting callbacks may use the world.
    DestroyAll();
}

Node World::CreateNode(std::string_view name, Node parent, bool held) {
    // An empty or vanished parent gives null, which makes the node a root.
    NodeData* above = FindNode(parent.handle);
    const detail::Handle handle = nodes.Reserve();
    NodeData& node = nodes.Fill(handle, new NodeData);
    node.self = Node(handle);
    node.name = name;
    node.parent = above;
    node.held = held;
    node.active = !held && (!above || above->active);
    if (above) node.layer = above->layer;
    SiblingsOf(node).push_back(&node);
    return node.self;
}

void World::Release(Node node) {
    node.Data().held = false;
    RefreshActive(node.Data());
}

std::vector<NodeData*>& World::SiblingsOf(const NodeData& node) {
    return node.parent ? node.parent->children : roots;
}

void World::Reparent(NodeData& node, NodeData* parent) {
    // SiblingsOf goes by the current parent, so the node must leave the old list before the parent
    // changes and join the new one after.
    std::erase(SiblingsOf(node), &node);
    node.parent = parent;
    SiblingsOf(node).push_back(&node);
    node.InvalidatePose();
    RefreshActive(node);
}

void World::RefreshActive(NodeData& node) {
    const bool wasActive = node.active;
    std::vector<Ref<Component>> affected;
    MarkActive(node, affected);
    // Routines end before any OnDisable runs.
    if (wasActive && !node.active) scheduler.StopInactive();
    for (const Ref<Component>& component : affected) RefreshLive(*component);
}

void World::MarkActive(NodeData& node, std::vector<Ref<Component>>& affected) {
    const bool active = node.activeSelf && !node.held && (!node.parent || node.parent->active);
    // An unchanged node cannot change those below it. A child that is itself switched off stays
    // inactive when its parent turns active, and its subtree is skipped.
    if (active == node.active) return;
    node.active = active;
    for (NodeData* child : node.children) MarkActive(*child, affected);
    affected.insert(affected.end(), node.components.begin(), node.components.end());
}

void World::Attach(NodeData& node, Component* component, const detail::ComponentType& type) {
    Seat(node, components.Reserve(), component, type);
    RefreshLive(*component);
}

// Runs no callbacks. Clone relies on this to seat every copy before Release brings the tree to
// life.
void World::Seat(NodeData& node, const detail::Handle& handle, Component* component,
                 const detail::ComponentType& type) {
    components.Fill(handle, component);
    component->handle = handle;
    component->type = &type;
    component->node = node.self;
    node.components.push_back(component);
}

// Any callback may activate or deactivate objects, so this works from the present state and not from what changed.
void World::RefreshLive(Component& component) {
    const NodeData& node = component.node.Data();
    if (node.active && !component.created && !component.dying) {
        // Set before the callback, which may lead back here, so that OnCreate runs only once.
        component.created = true;
        Guarded([&] { component.OnCreate(); });
    }

    // Read after OnCreate, which may have disabled the component or deactivated its node.
    const bool live = node.active && component.enabled && !component.dying;
    if (live == component.live) return;
    component.live = live;

    for (int step = 0; step < detail::STEP_COUNT; ++step) {
        if (!component.type->takesStep[step]) continue;
        StepList& list = stepLists[step];
        if (live) {
            list.entries.push_back({&component, component.StepOrder()});
        } else {
            // The entry is emptied and not erased, because RunStep may be walking this list by
            // index.
            std::ranges::find(list.entries, &component, &StepEntry::component)->component = nullptr;
        }
        list.needsTidying = true;
    }
    // Enabling, disabling and enabling again before the start adds the component twice; RunStarts
    // skips the second entry.
    if (live && !component.started) awaitingStart.push_back(&component);
    Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::RunStarts() {
    // An OnStart may enable further components, and they are started in this same call.
    while (!awaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            if (!component || !component->live || component->started) continue;
            component->started = true;
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunStep(detail::Step step) {
    RunStarts();

    StepList& list = stepLists[step];
    if (std::exchange(list.needsTidying, false)) {
        std::erase_if(list.entries, [](const StepEntry& entry) { return !entry.component; });
        // Equal orders keep the sequence in which the components went live.
        std::ranges::stable_sort(list.entries, {}, &StepEntry::order);
    }
    // Components enabled along the way join the end of the list and wait for the next frame.
    // Copied first: with the undefined-behaviour sanitizer, GCC 12 miscompiles a call straight through the array.
    const auto method = STEP_METHODS[step];
    for (size_t i = 0, count = list.entries.size(); i < count; ++i) {
        if (Component* component = list.entries[i].component) Guarded([&] { (component->*method)(); });
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : detail::ActiveComponents()) {
        if (component->live) Guarded([&] { call(*component); });
    }
}

void World::FlushDestroyed() {
    // Parting callbacks may queue more destruction, so this repeats until both queues are empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            scheduler.StopAllOf(*component);
            scheduler.CancelCalls(*component, nullptr);
            std::erase(component->node.Data().components, component.Get());
            components.Erase(component->handle);
        }

        // All are disabled, then all are told, then all are freed: parting callbacks still find each other.
        std::vector<Node> doomed = std::exchange(doomedNodes, {});
        std::erase_if(doomed, [](const Node& node) { return !node; });
        std::vector<Ref<Component>> parting;
        for (const Node& node : doomed) {
            // The hold makes the node inactive whatever its own setting, which disables the whole
            // tree.
            node.Data().held = true;
            RefreshActive(node.Data());
        }
        // Collected only now, since the OnDisable callbacks may have changed the trees.
        for (const Node& node : doomed) CollectChildrenFirst(node.Data(), parting);
        for (const Ref<Component>& component : parting) Retire(*component);
        for (const Node& node : doomed) {
            // If a parent and then its child were queued, freeing the parent has already freed the
            // child.
            if (!node) continue;
            std::erase(SiblingsOf(node.Data()), &node.Data());
            Free(node.Data());
        }
    }
}

void World::Retire(Component& component) {
    // The flag keeps OnDestroy to one call, even for a component collected twice, and stops
    // RefreshLive from reviving it.
    if (std::exchange(component.dying, true)) return;
    RefreshLive(component);
    // A component that was never active had no OnCreate and gets no OnDestroy.
    if (component.created) Guarded([&] { component.OnDestroy(); });
}

void World::Free(NodeData& node) {
    for (NodeData* child : node.children) Free(*child);
    for (const Component* component : node.components) components.Erase(component->handle);
    nodes.Erase(node.self.handle);
}

void World::DestroyAll() {
    // Roots created by parting callbacks are caught by another round.
    while (!roots.empty()) {
        for (const NodeData* root : roots) QueueDestroy(root->self);
        FlushDestroyed();
    }
    scheduler.Clear();
}

void World::LoadPendingScenes() {
    // A scene requested while these are built waits for the next call. With Load A, LoadAdditive B
    // and Load C queued, A and B are built and then destroyed, except for kept roots, and only C
    // stays listed.
    for (const PendingScene& scene : std::exchange(pendingScenes, {})) {
        if (!scene.additive) {
            for (const NodeData* root : roots) {
                if (!root->keptAcrossLoads) QueueDestroy(root->self);
            }
            FlushDestroyed();
            loadedScenes.clear();
            sceneLoadTime = Time::Elapsed();
        }
        // Listed before it is built, so its first callbacks already see it as loaded.
        loadedScenes.push_back(scene.name);
        Guarded([&] { Instantiate(scene.name); });
    }
}

bool World::IsSceneLoaded(std::string_view name) const {
    return std::ranges::find(loadedScenes, name) != loadedScenes.end();
}

}  // namespace brisken
