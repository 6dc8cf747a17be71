#pragma once

#include <array>

#include "frame/TouchManager.h"

namespace brisken {

// Gives each player their touches: two people share the screen by halves, and otherwise every touch counts for the
// side that asks. While the GAME pause level is set, only GetTouchPos reports anything.
class TouchHelper : public SingletonCustom<TouchHelper> {
public:
    // A side is a racket number.
    enum TouchType : int { BOTTOM, TOP };

    static constexpr float TAP_CHECK_TIME = 0.2f;

    // False only for a local match between two people.
    static bool IsSinglePlay();

    bool CheckTouchDown(int side) const;
    bool CheckTouchUp(int side) const;
    bool CheckTouch(int side) const { return CheckTouchNum(side) > 0; }
    int CheckTouchNum(int side) const;
    // The same for a finger that is not on a button or any other control.
    bool CheckTouchDownOnFreeSpace(int side) const;
    bool CheckTouchOnFreeSpace(int side) const;
    Vec3 GetDeltaPos(int side) const;
    // In screen pixels, unlike the touch manager's positions.
    Vec3 GetTouchPos(int side) const;
    // Whether the touch that GetTouchPos follows is the mouse's.
    bool IsMouse(int side) const;
    // True once for a short touch on free space.
    bool CheckTap(int side);

    bool IsTouchInput() const { return GetTouchCount() > 0; }
    int GetTouchCount() const;

    void OnUpdate() override;
    int StepOrder() const override { return -190; }

private:
    struct Tap {
        float time = TAP_CHECK_TIME;
        bool isPending = false;
        bool isRecognised = false;
    };

    // Each number's finger this frame and its movement from where that same finger was, which the touch manager's
    // movement per number is not in the frame after an earlier finger lifted.
    struct Finger {
        bool isDown = false;
        int id = 0;
        Vec3 position, delta;
    };

    void FollowFingers();

    std::array<Tap, TouchManager::TOUCH_MAX> taps;
    std::array<Finger, TouchManager::TOUCH_MAX> fingers;
};

}  // namespace brisken
