#pragma once

#include "devtools/GizmoManager.h"
#include "rally/ball/Ball.h"

namespace brisken {

// A developer's view of where the shuttle is forecast to land.
class ForecastGizmo : public GizmoManager {
public:
    explicit ForecastGizmo(Ref<Ball> ball) : ball(ball) {
        mType = GizmoType::SPHERE;
        SetColor(Color::Hex(0x90EE90));
    }

    void OnLateUpdate() override {
        SetVec1(ball->ForecastDropPos() - node.Position());
        SetVec2(Vec3(ball->BallSize() / 2));
        GizmoManager::OnLateUpdate();
    }

private:
    Ref<Ball> ball;
};

}  // namespace brisken
