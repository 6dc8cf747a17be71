/*
 * Counts updates and shows their average rate once at least INTERVAL seconds have passed. OnStart
 * shows or hides the parts by mDebugTool.
 */
#include "devtools/DebugTool.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"

namespace brisken {

void DebugTool::SetDebugText(std::string_view text) {
    mDebugText->SetLiteral(text);
}

void DebugTool::OnStart() {
    mOldTime = Clock::now();
    for (Node part : {mFPS->node, mDebugText->node, node}) part.SetActive(mDebugTool);
}

void DebugTool::OnUpdate() {
    ++mFrame;
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - mOldTime).count();
    if (elapsed < INTERVAL) return;
    // Dividing by the measured time keeps the rate right when an interval overruns: 30 frames in
    // 0.5 seconds give 60.
    mFPS->SetText(fmt::format("FPS : {}", mFrame / elapsed));
    mOldTime = now;
    mFrame = 0;
}

}  // namespace brisken
