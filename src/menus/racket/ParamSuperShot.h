#pragma once

#include "data/GameDataParams.h"
#include "engine/scene/Component.h"

namespace brisken {

// Shows the icon of a racket's super shot.
class ParamSuperShot : public Component {
public:
    Node topspinObj, robObj, dropObj, sliceObj;

    void SetType(GameDataParams::SuperShotType type) {
        using enum GameDataParams::SuperShotType;
        topspinObj.SetActive(type == SMASH);
        robObj.SetActive(type == ROB);
        dropObj.SetActive(type == DROP);
        sliceObj.SetActive(type == SLICE);
    }
};

}  // namespace brisken
