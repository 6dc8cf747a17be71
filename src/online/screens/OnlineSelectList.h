#pragma once

#include <optional>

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
    static constexpr float RACKET_Z = -50;       // in front of the button

    int index = 0;  // the racket shown
    Node selectRacketObj;
    Ref<Sprite> colorIcon;  // the other-colour mark
    RacketShowData racketShowData;
    // Brings the racket lists' sizes to the layout's units.
    float racketScaleCorr = 1;

    void SetRacket(int _index);
    int GetIndex() const { return index; }
    void CreateSelectRacket(int _no);

    // The picker's one rule for posing a model of racket `no` under `parent`: about as long as the first racket,
    // `base` times the row's size correction and `sizeFactor`, turned by the row's angles and centred along its
    // shaft, shifted by the row's offset times `offsetFactor`, at local z `z`; in `color` where one is given.
    static Node PlaceRacket(Node parent, int no, Vec3 base, float sizeFactor, float offsetFactor, float z,
                            std::optional<int> color, RacketShowData* placed = nullptr);
};

}  // namespace brisken
