#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Collider;

// Bobs its object: first down by FIRST_DROP, then up and down by downY for as long as the attempt runs. It is solid
// only near its parent's origin, so that it can be hit only while it shows.
class DuckMove : public Component {
public:
    static constexpr float FIRST_DROP = 1.5f;
    static constexpr float SOLID_REACH = 0.5f;  // from the parent's origin

    float speed = 1;  // units a second
    float downY = 1.5f;

    void OnStart() override;
    void OnUpdate() override;

protected:
    bool isUp = false;
    Vec3 moveStartPos, moveTarget, moveDir;
    Ref<Collider> collider;
};

}  // namespace brisken
