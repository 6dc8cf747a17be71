/*
 * Keeps the enabled paths in the runner's list and searches it from the end. The list holds bare
 * pointers, so OnDisable has to take each path out again.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/tween/TweenRunner.h"

namespace brisken {

void TweenPath::OnEnable() {
    TweenRunner::Get().paths.push_back(this);
}

void TweenPath::OnDisable() {
    std::erase(TweenRunner::Get().paths, this);
}

std::vector<Vec3> Tween::PathNodes(std::string_view name, Vec3 anchor) {
    const std::vector<TweenPath*>& paths = TweenRunner::Get().paths;
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        if (!strings::EqualsIgnoringCase((*path)->name, name)) continue;
        // A copy, so that the anchor does not shift the stored points.
        std::vector<Vec3> nodes = (*path)->nodes;
        for (Vec3& point : nodes) point += anchor;
        return nodes;
    }
    return {};
}

}  // namespace brisken
