#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// Makes objects pulse gently while their button is not being pressed. It belongs on a child of the button, since a
// button scales its own object.
class ObjectStress : public Component {
public:
    explicit ObjectStress(std::vector<Node> sprites = {}) : mSprite(std::move(sprites)) {}

    std::vector<Node> mSprite;
    float STRESS_SPEED = 2;  // radians a second
    float STRESS_SCALE = 1.05f;

    void ResetScale();

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool IsPressed() const;

    std::vector<Vec3> mSpriteSize;
    float mTime = 0;
    float pressInterval = 0;
};

}  // namespace brisken
