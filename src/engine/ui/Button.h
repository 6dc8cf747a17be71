#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

// Works with the TouchArea of its object: grows while held, and clicks after shrinking back when released over it.
// It runs on the unscaled clock, and comes back at rest after a deactivation.
class Button : public Component {
public:
    float targetScale = 1.1f;
    float scaleTime = 0.05f;
    float pressedWaitTime = 0.3f;  // no new press for this long after a click
    // Pictures for the object's sprite; empty ones leave it as it is.
    std::string upPicture, downPicture, pressedPicture;

    Action onClick;
    // Where onClick only relays the click, the handler at the end of the relay. Scripts name the button after it.
    Action finalHandler;

    bool IsAtRest() const;

    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class State { Rest, Held, Shrinking, Waiting };

    void Enter(State next);
    void WatchForPress();
    void FollowFinger();
    bool IsHit(Vec2 screenPoint) const;
    bool IsCovered() const;
    void MoveGrowthTowards(float goal);
    void SetGrowth(float value);
    void ShowPicture(const std::string& picture);
    void ComeToRest();

    State state = State::Rest;
    int stateFrames = 0;
    int finger = 0;
    Vec2 releasePoint;
    float growth = 0;  // 0 at its own size, 1 at targetScale
    Vec3 restScale, grownScale;
};

}  // namespace brisken
