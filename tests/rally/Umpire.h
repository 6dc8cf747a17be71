#pragma once

#include <optional>
#include <vector>

#include "rally/racket/Racket.h"

namespace brisken {

// Sits on the match's shuttle and writes down what happens to it, judging by its own eyes.
class Umpire : public Component {
public:
    enum class Ending { Landing, Out, Net, Undecided };

    struct Shot {
        int side;
        Racket::ShotType type;  // NONE for a serve
        Vec3 start, forecast;
        std::optional<Vec3> landing;  // when it came down on the desk without touching anything
    };

    struct Point {
        int winner;
        Ending ending;
        int rightfulWinner;
        Vec3 where;
    };

    std::vector<Shot> shots;
    std::vector<Point> points;
    int tunnellings = 0;  // steps that went through the desk or the net

    void OnUpdate() override;
    int StepOrder() const override { return -1; }  // after the physics, before a racket moves the shuttle
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CheckStep(Vec3 from, Vec3 to);
    void WritePoint();

    bool isInRally = false;
    bool hasTouchedNet = false, isUnderNet = false, hasLeftCourt = false;
    std::optional<Vec3> bounce, stepStart;
};

}  // namespace brisken
