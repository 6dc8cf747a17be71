#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class UiSpriteController;

// Picks a loading picture each time its object is shown.
class LoadingObject : public Component {
public:
    Ref<UiSpriteController> mSprite;

    // For a draw from 0 to 99.
    static int PictureNo(int draw);

    void OnEnable() override;
};

}  // namespace brisken
