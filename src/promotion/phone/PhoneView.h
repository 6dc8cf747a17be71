#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Draws something that a phone would lay over the game, such as a network's ad. The state is the platform's; the view
// only follows it, and is not on the layer stack.
class PhoneView : public Component {
public:
    Node content;
    bool (*isOnScreen)() = nullptr;
    void (*close)() = nullptr;  // null for a view that the player cannot close
    bool takesBackKey = false;

    void ClickClose() { close(); }

    void OnUpdate() override;
    void OnLateUpdate() override;
    int StepOrder() const override { return BEFORE_THE_GAME; }

protected:
    virtual void OnOpen() {}
    virtual void Refresh() {}  // every frame while it shows
    float SecondsShown() const { return secondsShown; }

private:
    static constexpr int BEFORE_THE_GAME = -10000;

    float secondsShown = 0;
};

}  // namespace brisken
