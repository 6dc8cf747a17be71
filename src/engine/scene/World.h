#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SlotTable.h"

namespace brisken {

// Owns the objects and their components and takes them through their lives. For the engine and its tools; the game
// uses Node, Component and Instantiate.
class World : public Service<World> {
public:
    World() = default;
    ~World();

    Scheduler scheduler;

    // The phases of a frame.
    void LoadPendingScenes();
    void RunStarts();
    void RunStep(detail::Step step);
    void FlushDestroyed();
    void DestroyAll();

    // Calls every live component, in tree order.
    void Broadcast(const std::function<void(Component&)>& call);

    // The tops of the trees. NodeData is the fast way to walk them, as long as the walk changes nothing.
    const std::vector<detail::NodeData*>& Roots() const { return roots; }
    int ObjectCount() const { return nodes.Count(); }

    detail::NodeData* FindNode(const detail::Handle& handle) const { return nodes.Find(handle); }
    Component* FindComponent(const detail::Handle& handle) const { return components.Find(handle); }
    detail::Handle CloneOf(const detail::Handle& original) const;

    Node CreateNode(std::string_view name, Node parent, bool held);
    // Ends the hold under which a tree is built, and so lets it become active.
    void Release(Node node);
    Node Clone(detail::NodeData& original);
    void Reparent(detail::NodeData& node, detail::NodeData* parent);
    void RefreshActive(detail::NodeData& node);
    void Attach(detail::NodeData& node, Component* component, const detail::ComponentType& type);
    void RefreshLive(Component& component);
    void QueueDestroy(Node node) { doomedNodes.push_back(node); }
    void QueueDestroy(Component& component) { doomedComponents.push_back(&component); }

    void QueueScene(std::string_view name, bool additive) { pendingScenes.push_back({std::string(name), additive}); }
    bool IsSceneLoaded(std::string_view name) const;
    double SceneLoadTime() const { return sceneLoadTime; }

private:
    struct StepEntry {
        Component* component;  // null once it has left the list
        int order;
    };
    struct StepList {
        std::vector<StepEntry> entries;
        bool needsTidying = false;
    };
    struct PendingScene {
        std::string name;
        bool additive;
    };

    void MarkActive(detail::NodeData& node, std::vector<Ref<Component>>& affected);
    void Retire(Component& component);
    void Seat(detail::NodeData& node, const detail::Handle& handle, Component* component,
              const detail::ComponentType& type);
    void Free(detail::NodeData& node);
    std::vector<detail::NodeData*>& SiblingsOf(const detail::NodeData& node);

    SlotTable<detail::NodeData> nodes;
    SlotTable<Component> components;
    std::vector<detail::NodeData*> roots;
    StepList stepLists[detail::STEP_COUNT];
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Node> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::pair<uint32_t, detail::Handle>> cloneHandles;  // by the original's generation
    std::vector<PendingScene> pendingScenes;
    std::vector<std::string> loadedScenes;
    double sceneLoadTime = 0;
};

}  // namespace brisken
