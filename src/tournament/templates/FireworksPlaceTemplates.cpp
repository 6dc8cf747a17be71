#include "tournament/FireWorksManager.h"
#include "tournament/templates/Builders.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

// Half as large again as they are drawn, so that they fill a phone's screen. Rockets then climb about 650 units
// before they burst: launched from the bottom of the screen, they open over its middle and top, round the name.
constexpr float SCALE = 1.4f;
constexpr At LAUNCH_AT{0, -640, -5};
constexpr Vec2 LAUNCH_BOX{640, 420};

}  // namespace

Ref<FireWorksManager> BuildFireworksPlace(Node production) {
    return AddFireWorks(production, LAUNCH_AT, LAUNCH_BOX, SCALE);
}

}  // namespace brisken
