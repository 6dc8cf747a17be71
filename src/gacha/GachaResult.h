#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Scene_Gacha;

// The result panel: the capsule flies up and opens, then the racket turns on its turntable with its name, colour and
// stars; the five-draw's row and detail; the retry, share and screenshot buttons.
class GachaResult : public Component {
public:
    Ref<Scene_Gacha> sceneGacha;
    Node active;

    void Show();
    void Hide();
    bool isShow() const;
    void SkipResult();
};

}  // namespace brisken
