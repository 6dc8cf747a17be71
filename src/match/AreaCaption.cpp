/*
 * Lays the fixed word and the number out as one line, measuring the number after its text is set
 * so that the pair stays centred.
 */
#include "match/AreaCaption.h"

#include "engine/ui/Text.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void AreaCaption::Show(int areaNum) const {
    areaNumText->SetText(std::to_string(areaNum));
    const float wordWidth = areaTextWidth + areaTextSpaceWidth;
    const float left = -(wordWidth + areaNumText->Size().x) / 2;
    SetLocalPositionX(areaText->node, left);
    SetLocalPositionX(areaNumText->node, left + wordWidth);
}

}  // namespace brisken
