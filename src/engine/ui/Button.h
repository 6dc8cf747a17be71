#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Drawable;

// Works with the TouchArea of its object: grows while held, and clicks after shrinking back when released over it.
// It runs on the unscaled clock, and comes back at rest after a deactivation. Text fields and toggles are buttons too,
// so that all three share one press and one interactable state.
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

    // One that is not interactable is dimmed, with everything drawn below it, and takes no press; its touch area
    // still covers what lies behind it. A press under way comes to rest.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    void OnUpdate() override;
    void OnDisable() override;

protected:
    // What a click does: here, call onClick. A toggle and a text field do their own part first.
    virtual void Click();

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
    bool interactable = true;

    static constexpr float DIMMED_SHADE = 0.55f;
    std::vector<std::pair<Ref<Drawable>, Color>> dimmed;  // with the colours they had before
};

}  // namespace brisken
