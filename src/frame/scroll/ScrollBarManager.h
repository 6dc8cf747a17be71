#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A scroll list's bar. The knob and the track each carry a TouchArea.
class ScrollBarManager : public Component {
public:
    Node scrollStartAnchor, scrollEndAnchor;  // the start is the top or left end
    Node knob, background;

    void UpdateBarLength();
    float GetScrollValue() const;
    void SetKnobValue(float value);
    bool GetIsKnobTouch() const { return isKnobTouch; }
    bool GetIsKnobSlide() const { return isKnobSlide; }

    void OnStart() override { UpdateBarLength(); }
    void OnUpdate() override;

private:
    void FollowFinger();

    bool isKnobTouch = false, isKnobSlide = false;
    float barLength = 0;
};

}  // namespace brisken
