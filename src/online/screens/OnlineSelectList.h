#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;

// A list button of the racket picker, with its racket's model and a mark when the racket is owned in another colour.
class OnlineSelectList : public Component {
public:
    // The placement computed for the model.
    struct RacketShowData {
        Quat rot;
        Vec3 localPos;
        Vec3 size;
    };

    static constexpr float RACKET_SIZE = 0.72f;  // the model's size factor

    int index = 0;  // the racket shown
    Node selectRacketObj;
    Ref<Sprite> colorIcon;  // the other-colour mark
    RacketShowData racketShowData;

    void SetRacket(int _index);
    int GetIndex() const { return index; }
    void CreateSelectRacket(int _no);
};

}  // namespace brisken
