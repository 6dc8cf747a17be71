#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brisken {

class RigidBody;

// A machine on a stage that launches the shuttle at one of its target points, for the player to return.
class ServeMachine : public Component {
public:
    struct ServeTime {
        float min = 0, max = 0;
        ServeTime(float _min, float _max) : min(_min), max(_max) {}
    };

    static constexpr float SERVE_SPEED_CORR = 1.025f;

    std::vector<Vec3> servePos;  // offsets from the machine's world position
    int serveNo = 0;
    ServeTime launchAngle{45, 60};  // degrees
    float serveRot = 0;             // the angle of the next serve
    Vec3 serveVec;                  // the last launch velocity solved, before SERVE_SPEED_CORR

    // Draws the target slot and the angle of the next serve.
    void SettingShotData();
    Vec3 SelectTargetPos() const;
    Vec3 SeekServeVec(Vec3 _targetPos, Ref<RigidBody> _ball);
    float ServeRot() const { return serveRot; }

    void OnCreate() override;

private:
    void DrawServeNo();
};

}  // namespace brisken
