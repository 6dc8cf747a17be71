#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// Shows the held points, and rolls towards a new total a little each frame, also while the game is paused.
class HavePointDisplay : public Component {
public:
    Ref<Text> havePointText;
    std::string addText = "P";

    // To be called whenever the held points may have changed.
    void UpdateDisplay();
    void ClickDebug();

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show(int point);

    int havePoint = 0, showHavePoint = 0;
};

}  // namespace brisken
