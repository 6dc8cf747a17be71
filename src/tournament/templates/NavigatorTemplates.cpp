#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

// Just below her balloon, over the plate that it already hides, clear of the last name and the start button.
constexpr Vec3 TAP_HINT_AT{-170, -290, kit::depth::NAVIGATOR};

}  // namespace

void BuildNavigator(Ref<Scene_Tournament> screen, Node parent) {
    screen->navigatorAnchor = parent.AddChild("NavigatorAnchor", {150, -150, kit::depth::NAVIGATOR});
    // Waits for any touch, so it is a full-screen touch area in front of the screen's buttons.
    screen->navigatorBack = kit::Backdrop(parent, {.z = kit::depth::SCREEN_FRONT + 40, .alpha = 0});
    screen->navigatorBack->node.SetName("NavigatorBack");
    screen->navigatorBack->node.SetActive(false);
    screen->tapHint = AddTapHint(parent, TAP_HINT_AT);
}

}  // namespace brisken
