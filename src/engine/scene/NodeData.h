#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace brisken::detail {

// What a Node stands for.
struct NodeData {
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = math::ONE;
        std::optional<Vec3> euler;  // the angles that gave the rotation; converting back would not always return them
    };
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        glm::mat3 basis;
        uint32_t version = 0;
    };

    Node self;
    NodeData* parent = nullptr;
    std::vector<NodeData*> children;
    std::vector<Component*> components;
    std::string name;
    std::string tag = "Untagged";
    Layer layer = Layer::World;
    bool activeSelf = true;
    bool active = false;
    bool held = false;  // inactive because it is being built or destroyed
    bool keptAcrossLoads = false;
    LocalPose local;

    const WorldPose& Pose() {
        if (poseIsStale) RefreshPose();
        return world;
    }
    void InvalidatePose();

    // Visits it and its descendants, each before its children. The visitor must not change the tree.
    template <class Visitor>
    void Walk(bool includeInactive, Visitor&& visit) {
        visit(*this);
        for (NodeData* child : children) {
            if (includeInactive || child->activeSelf) child->Walk(includeInactive, visit);
        }
    }

private:
    void RefreshPose();

    WorldPose world;
    bool poseIsStale = true;
};

}  // namespace brisken::detail
