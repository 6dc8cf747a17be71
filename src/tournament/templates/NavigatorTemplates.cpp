#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/templates/Builders.h"

namespace brisken {

void BuildNavigator(Ref<Scene_Tournament> screen, Node parent) {
    screen->navigatorAnchor = parent.AddChild("NavigatorAnchor", {150, -150, kit::depth::NAVIGATOR});
    // Waits for any touch, so it is a full-screen touch area in front of the screen's buttons.
    screen->navigatorBack = kit::Backdrop(parent, {.z = kit::depth::SCREEN_FRONT + 40, .alpha = 0});
    screen->navigatorBack->node.SetName("NavigatorBack");
    screen->navigatorBack->node.SetActive(false);
}

}  // namespace brisken
