#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// The splash: it fades its cover away, and goes on to the main scene once the sounds are loaded.
class Scene_Blank : public Component {
public:
    Ref<Sprite> spFade;

    void OnStart() override;

private:
    Routine Splash();
};

}  // namespace brisken
