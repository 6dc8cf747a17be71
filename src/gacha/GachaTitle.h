#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class HavePointDisplay;
class Scene_Gacha;
class Sprite;

// The start panel: the logo, the held points, one draw and five, return, get points and a video for points.
class GachaTitle : public Component {
public:
    Ref<Scene_Gacha> sceneGacha;
    Node active;

    void Show();
    void Hide();
};

}  // namespace brisken
