#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// An object's impact sound, chosen by what it is made of. It keeps quiet for its first half second, while the stage
// settles, and within SOUND_PLAY_INTERVAL of its last sound; a touch by a body that barely moves makes none.
class ObjContactSound : public Component {
public:
    enum class ObjType { ERASER, PLASTIC, PENCIL, GLASS, LIGHT, HEAVY, NORMAL };

    static constexpr float MIN_SQR_SPEED = 0.5f;  // of the other body

    ObjType objType = ObjType::ERASER;
    float SOUND_PLAY_INTERVAL = 0.1f;

    void PlaySound(Node _cal);

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    float soundPlayInterval = 0;
    float startSoundPlayInterval = 0.5f;
};

}  // namespace brisken
