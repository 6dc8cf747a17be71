#pragma once

#include <string>
#include <vector>

#include "rally/field/CourtBoxes.h"

namespace brisken {

class Sprite;

// A doodle in each court. The pictures are white, to be tinted, and their sprites lie flat.
class DeskGraffiti : public Component {
public:
    // A picture SPRITE_SIZE wide covers WORLD_SIZE of the desk.
    static constexpr float WORLD_SIZE = 2.8f;
    static constexpr float SPRITE_SIZE = 286;

    std::vector<std::vector<std::string>> arrayCollectionData;  // picture names, by side
    std::vector<Ref<Sprite>> arraySprite;

    void SetColor(int deskIdx);
    void UpdateGraffiti(const CourtBoxes& arrayColDesk);
};

}  // namespace brisken
