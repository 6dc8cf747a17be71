#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A body in the x y plane, for what lives on a flat layer. In each physics step it slides by its velocity, before the
// 3D bodies move; nothing else acts on it and it meets nothing. Its object's z stays as it is.
class RigidBody2D final : public Component {
public:
    static constexpr bool ONE_PER_OBJECT = true;

    Vec2 velocity;  // units a second

    // The object's world x and y.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisken
