#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace brisken {

// A two-faced traffic-light panel: a shuttle that strikes it turns it half round, away from the side it was struck
// on, once per shuttle. The panel that judges clears the stage once every panel it watches shows its right face.
class Stage_MatchColorToTrafficLight : public Component {
public:
    enum class ROTATE_MODE { RIGHT_ROTATE, LEFT_ROTATE };

    static constexpr float HALF_TURN = 180;  // degrees, in a second of game time

    bool isJudgeObj = false;
    std::vector<Ref<Stage_MatchColorToTrafficLight>> stageTrafficLights;  // the panels judged; it may be among them
    bool isCorrect = false;                                               // the right face is toward the player

    bool IsRotating() const { return isRotating; }
    ROTATE_MODE RotateMode() const { return rotateMode; }

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    ROTATE_MODE rotateMode = ROTATE_MODE::RIGHT_ROTATE;
    float currentAngle_Y = 0;
    float addAngle = 0;
    float lerpRate = 0;
    Vec3 colHitPos;
    bool isRotating = false;
    int oldStockNum = -1;  // the stock when the last turn ended

private:
    void Turn();
    void Judge();
};

}  // namespace brisken
