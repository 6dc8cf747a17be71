#include "tournament/FireWorksManager.h"
#include "tournament/templates/Builders.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

// Half as large again as they are drawn, so that they fill a phone's screen. Rockets then climb 750 to 930 units
// before they burst: launched from the foot of the screen, they open over its upper half, round the title and the
// name. The box keeps their centres far enough in from the sides that a burst is not half off the screen.
constexpr float SCALE = 1.4f;
constexpr At LAUNCH_AT{0, -640, -5};
constexpr Vec2 LAUNCH_BOX{540, 200};

}  // namespace

Ref<FireWorksManager> BuildFireworksPlace(Node production) {
    return AddFireWorks(production, LAUNCH_AT, LAUNCH_BOX, SCALE);
}

}  // namespace brisken
