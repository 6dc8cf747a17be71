#pragma once

#include <array>

#include "data/GameDataParams.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

// The aura of a super shot, on an object of its own below the shuttle. It shows while that object is active.
class SuperMoveEffect : public Component {
public:
    std::array<Color, 4> mainColor;  // by super-shot type

    void Show() { node.SetActive(true); }
    void Hide() { node.SetActive(false); }
    bool IsShow() const { return node.IsActiveSelf(); }
    void ChangeColor(GameDataParams::SuperShotType type);
};

}  // namespace brisken
