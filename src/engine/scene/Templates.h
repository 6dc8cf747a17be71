#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace brisken {

// Builds an object tree below a fresh root. No component step runs until it has returned.
using Template = std::function<void(Node root)>;

// The templates that are loaded by name. Scenes are among them.
class Templates : public Service<Templates> {
public:
    static void Register(std::string name, Template build);
    // Empty when there is none.
    static Template Find(std::string_view name);
    static std::vector<std::string> Names();

private:
    std::map<std::string, Template, std::less<>> byName;
};

// The root starts on its parent's layer, at its parent's origin. It is active afterwards unless the template
// deactivates it. An unknown name is a fault and gives an empty node.
Node Instantiate(std::string_view name, Node parent = {});
Node Instantiate(const Template& build, Node parent = {});

// The same, with the root put at a world pose before any component step runs.
Node Instantiate(std::string_view name, Vec3 position, Quat rotation, Node parent = {});
Node Instantiate(const Template& build, Vec3 position, Quat rotation, Node parent = {});

namespace Scenes {

// At the start of the next frame, destroys everything that is not kept across loads and builds the scene.
void Load(std::string_view name);
// At the start of the next frame, builds the scene beside what is there.
void LoadAdditive(std::string_view name);
bool IsLoaded(std::string_view name);
double TimeSinceLoad();  // on the game clock

}  // namespace Scenes
}  // namespace brisken
