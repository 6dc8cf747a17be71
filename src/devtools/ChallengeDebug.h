#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// The developers' panel on a challenge stage: a pause toggle, a forced clear and a capture of the stage for its
// picture in the selection. It shows only while ChallengeData::DEBUG is on.
class ChallengeDebug : public Component {
public:
    static constexpr float CAPTURE_WIDTH = 0.95f;   // of the screen, centred
    static constexpr float CAPTURE_HEIGHT = 0.65f;  // of the screen, from its top

    std::vector<Node> invisibleScreenShotObj;  // hidden while the capture is taken
    // Each press of the toggle flips them all. The first one shows while time stands still.
    std::vector<Node> debugBtnList;

    void ClickDebugBtn();
    void ClickScreenShotBtn();
    void ClickChallengeClear();
    void ScreenShotBeforeAfter(bool _before);

    void OnCreate() override;
};

}  // namespace brisken
