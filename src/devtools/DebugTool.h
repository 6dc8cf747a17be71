#pragma once

#include <chrono>

#include "frame/SingletonCustom.h"

namespace brisken {

class Text;

// Shows the frame rate and a free line of text.
class DebugTool : public SingletonCustom<DebugTool> {
public:
    static constexpr float INTERVAL = 0.5f;

    bool mDebugTool = false;
    Ref<Text> mFPS, mDebugText;

    void SetDebugText(std::string_view text);

    void OnStart() override;
    void OnUpdate() override;

private:
    // The game's clocks count frames, so only the wall clock can tell how fast those come.
    using Clock = std::chrono::steady_clock;

    Clock::time_point mOldTime;
    int mFrame = 0;
};

}  // namespace brisken
