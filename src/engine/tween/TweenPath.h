#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// A named list of points for path tweens (MoveTo with PATH). Live paths are found by name, whatever its case.
class TweenPath : public Component {
public:
    std::string name;
    std::vector<Vec3> nodes;  // a look-up adds its anchor to each

    void OnEnable() override;
    void OnDisable() override;
};

namespace Tween {

// The nodes of the live path of that name, each moved by `anchor`; empty when there is none. Of two paths with one
// name, the one enabled last counts, so a rebuilt set takes over from the one it replaces.
std::vector<Vec3> PathNodes(std::string_view name, Vec3 anchor = {});

}  // namespace Tween
}  // namespace brisken
