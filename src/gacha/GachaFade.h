#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// The cover in front of every draw. Unlike the scene change's fade it runs on the game clock, so that it keeps pace
// with the draw's other waits, and it swallows touches only until it starts to lift: a blocker left behind would keep
// every finger off the racket.
class GachaFade : public Component {
public:
    Color coverColor = colors::WHITE;
    Ref<Sprite> image;
    Node touchBlock;

    void Cover(float time);
    void Uncover(float time);
    // At once, as a routine cut short by leaving the scene would not.
    void Clear();
    bool IsCovered() const;
    bool IsBlocking() const;

    void OnCreate() override;

private:
    Routine Covering(float time);
    Routine Uncovering(float time);
};

}  // namespace brisken
