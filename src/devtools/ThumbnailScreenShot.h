#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

// A developer's capture of a match for its thumbnail: the K key saves the view without the HUD, named after the
// area of a single-player run or the desk of a local match. A file of that name is replaced.
class ThumbnailScreenShot : public Component {
public:
    static constexpr float CAPTURE_WIDTH = 0.95f;   // of the screen, centred
    static constexpr float CAPTURE_HEIGHT = 0.95f;  // of the screen, from its top

    std::vector<Node> hideObj;  // hidden while the capture is taken; empty handles are passed over
    std::string texName = "img_QELM";

    void ScreenShotBeforeAfter(bool _before);

    void OnEnable() override;
    void OnUpdate() override;

private:
    void NameAfterMatch();
};

}  // namespace brisken
