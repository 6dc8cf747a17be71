#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// Scrolls a left-aligned text that is too wide for its box. Whatever lies outside the box is the template's to cover.
class NativeAdTextScroll : public Component {
public:
    Ref<Text> mText;
    float boxWidth = 0;
    float SCROLL_SPEED = 90;  // units a second
    float START_INTERVAL = 1.5f;

    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

private:
    void Restart();
    void SetTextX(float x);

    float mPosXDef = 0;
    float mStartInterval = 0;
    std::string mShowText;
};

}  // namespace brisken
