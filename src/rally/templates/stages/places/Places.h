#pragma once

#include <vector>

#include "data/GameDataParams.h"
#include "rally/templates/stages/kit/Scenery.h"

namespace brisken::stages {

using GameDataParams::DeskType;

struct Place {
    using Recipe = void (*)(Scenery&);

    // Also names its pictures: court_<id>, the texture floor_<id> and the thumbnail stage_<id>.
    const char* id;
    const char* name;
    DeskType desk = DeskType::NORMAL;
    bool hasGraffiti = false;
    bool isNight = false;
    Recipe build;
    std::vector<Recipe> patterns;  // one of them is added to it for each match
};

// By stage number. The bosses of a single run come to the first nine in this order.
std::vector<Place> Places();

Place Classroom();
Place ScienceRoom();
Place CraftRoom();
Place Gym();
Place Schoolyard();
Place Railway();
Place Beach();
Place Festival();
Place Moon();
Place MusicRoom();
Place HotSpring();
Place Aquarium();

}  // namespace brisken::stages
