#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A developer's plain capture: while the S key is held, every frame saves the whole screen as "ScreenShot.png" in
// the data folder, over the last one.
class ScreenShotScript : public Component {
public:
    static constexpr const char* FILE_NAME = "ScreenShot.png";

    void OnUpdate() override;

private:
    Routine SaveScreen();
};

}  // namespace brisken
