/*
 * Spells a number in digit pictures, placing them evenly about the object's centre.
 */
#include "match/ScoreSprite.h"

#include "data/GameSaveData.h"
#include "engine/ui/Sprite.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void ScoreSprite::Set(int num) {
    ShowPoint(std::min(num, GameSaveData::GetMaxPoint()));
}

void ScoreSprite::ShowPoint(int num) {
    const std::string digits = std::to_string(num);
    const bool isSmall = spriteName.find("small") != std::string::npos;
    // A single digit stays in the middle. At scale 1 a large 12 puts its 2 at +65 and its 1 at
    // -65.
    const float margin = digits.size() < 2 ? 0 : isSmall ? MARGIN_SIZE_SMALL : MARGIN_SIZE;

    for (size_t place = 0; place < arraySpNum.size(); ++place) {
        Sprite& digit = *arraySpNum[place];
        digit.node.SetActive(place < digits.size());
        if (place < digits.size()) digit.SetPicture(spriteName + digits[digits.size() - 1 - place]);
        // Keeps the spacing in step with digits drawn larger or smaller.
        const float scaleCorr = digit.scale.x * digit.node.LocalScale().x;
        SetLocalPositionX(digit.node, (place == 0 ? margin : -margin) * scaleCorr);
    }
}

}  // namespace brisken
