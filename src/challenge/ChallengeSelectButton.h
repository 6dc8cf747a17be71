#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;
class UiButtonController;

// A stage's button on an area's page. Its object's name ends in the stage's number, 0 to 5.
class ChallengeSelectButton : public Component {
public:
    Ref<UiButtonController> buttonFrame;  // with a child "Thumbnail" that shows the stage's picture

    int ButtonNo() const { return buttonNo; }
    // An empty name leaves the frame empty.
    void SetThumbnail(std::string_view _tex, int _areaNo, int _stageNo);

    void OnCreate() override;

private:
    int buttonNo = 0;
};

}  // namespace brisken
