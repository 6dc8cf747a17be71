/*
 * Builds the tutorial beneath one root node: a practice desk with court, net, shuttle and two
 * rackets, and in front of it the talk overlay, the demonstration, the theme banner and the skip
 * button. AddPracticeDesk makes the TutorialManager, and the later steps store their nodes in it
 * and bind their buttons to it. That is why the desk comes first.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frame/kit/Kit.h"
#include "practice/templates/Builders.h"
#include "practice/tutorial/Scene_Tutorial.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"
#include "rally/Geometry.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/effects/EffectTemplates.h"

namespace brisken::practice_templates {
namespace {

// The demonstration, the banner and the skip button stand in front of the talk overlay, which
// covers the whole screen.
constexpr float TALK_Z = -100, FRONT_Z = -200;

Ref<TutorialManager> AddPracticeDesk(Node root) {
    const DeskRig rig = AddDeskRig(root);
    AddClassroom(rig);
    // Has to follow AddClassroom, whose stage supplies the court's picture and the net.
    AddCourtAndNet(rig);

    const auto tutorial = rig.field.Add<TutorialManager>();
    tutorial->deskScript = rig.desk;
    tutorial->surfaceAnchor = rig.surface;
    tutorial->smashHeightBorder = rig.smashBorder;
    tutorial->cameraAnchor = rig.cameraAnchor;
    tutorial->stageCamera = rig.camera;
    tutorial->netTopAnchor = rig.field.AddChild("NetTop", {0, geometry::NET_TOP});
    tutorial->rootEffect = rig.field.AddChild("Effects");
    tutorial->serveCourt = AddServeHighlights(rig.field);
    tutorial->forecastDropPosMark = AddLandingMark(rig.field);

    // The shuttle comes before the rackets, because each of them is given it.
    tutorial->ball = AddShuttle<TutorialBall>(rig);
    // The side is also the racket's index, so CPU_RACKET_NO and the shuttle's `1 - number` for the
    // other player rely on exactly 0 and 1.
    for (int side : {0, 1}) tutorial->arrayRacket[side] = AddRacket<TutorialRacket>(rig, side, tutorial->ball);
    tutorial->arrayRacket[TutorialManager::CPU_RACKET_NO]->MakeFeeder();
    return tutorial;
}

Node AddTalkOverlay(Node root, Ref<TutorialManager> tutorial) {
    const Node overlay = root.AddChild("Talk", {0, 0, TALK_Z});
    kit::Backdrop(overlay, {.alpha = 0.22f});
    // A button of the background's size lets the player tap anywhere to go on. The press scale of
    // 1 keeps this huge area from visibly shrinking under the finger.
    const auto tap = kit::PictureButton(
        overlay, {.size = BACKGROUND_SIZE, .pressScale = 1, .onClick = {tutorial, &TutorialManager::ClickTutorial}});
    tap->pressedWaitTime = 0.1f;
    kit::TapHint(overlay, {-170, -590});
    // Hidden until there is something to say; the caller stores the node so that the tutorial can
    // show it.
    overlay.SetActive(false);
    return overlay;
}

void AddThemeBanner(Node root, Ref<TutorialManager> tutorial) {
    // This node marks where the banner belongs when shown. The banner itself is its child and
    // starts 160 higher, so a local y of 0 brings it into place.
    const Node shownAt = root.AddChild("Theme", {0, 596, FRONT_Z});
    tutorial->themeDescBack = AddUiSprite<UiSlicedController>(shownAt, "theme_banner", {.at = {0, 160}});
    tutorial->themeDescText = AddText(tutorial->themeDescBack->node, "", {0, 1}, kit::CaptionStyle(38));
}

}  // namespace

void BuildTutorial(Node root) {
    // When enabled, this component calls Init on the TutorialManager, so the root must not be
    // enabled before the manager and the nodes it uses are in place.
    root.Add<Scene_Tutorial>();
    const auto tutorial = AddPracticeDesk(root);
    // An alpha of 0 leaves this backdrop unseen; it is kept apart from the talk overlay, which
    // dims the desk.
    tutorial->tutorialTouchBloack = kit::Backdrop(root, {.alpha = 0})->node;
    tutorial->tutorialFade = AddTalkOverlay(root, tutorial);
    tutorial->tutorialAnchor = root.AddChild("NavigatorAnchor", {168, -400});
    AddDemonstration(tutorial, root, {0, 130, FRONT_Z});
    AddThemeBanner(root, tutorial);
    // At the top, where no swing begins.
    tutorial->skipButton = kit::Button(root, {.at = {246, 492, FRONT_Z},
                                              .size = {210, 72},
                                              .tone = kit::Tone::Blue,
                                              .icon = "icon_skip",
                                              .caption = "スキップ",
                                              .onClick = {tutorial, &TutorialManager::ClickSkipButton}})
                               ->node;
}

}  // namespace brisken::practice_templates
