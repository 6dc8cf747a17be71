#pragma once

#include <string>

#include "frame/BehaviourBase.h"

namespace brisken {

class Sprite;

// One side's points in digit pictures, centred on its object.
class ScoreSprite : public BehaviourBase {
public:
    // Half the pitch of the digits.
    static constexpr float MARGIN_SIZE = 65;
    static constexpr float MARGIN_SIZE_SMALL = 37.5f;

    std::vector<Ref<Sprite>> arraySpNum;  // the ones first
    std::string spriteName;               // the digit follows it; small digits have "small" in it

    // Shows no more than the game's point cap.
    void Set(int num);
    void ShowPoint(int num);
    Vec3 PosDefault() const { return posDefault; }
    void SetPosDefault(Vec3 position) { posDefault = position; }

private:
    Vec3 posDefault;  // where effects are placed
};

}  // namespace brisken
