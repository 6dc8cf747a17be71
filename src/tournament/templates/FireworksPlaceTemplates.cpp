#include "tournament/FireWorksManager.h"
#include "tournament/templates/Builders.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

// Rockets climb about 450 units before they burst: launched from the bottom of the screen, they open over its
// upper two thirds, around the champion's name.
constexpr At LAUNCH_AT{0, -560, -5};
constexpr Vec2 LAUNCH_BOX{640, 380};

}  // namespace

Ref<FireWorksManager> BuildFireworksPlace(Node production) {
    return AddFireWorks(production, LAUNCH_AT, LAUNCH_BOX);
}

}  // namespace brisken
