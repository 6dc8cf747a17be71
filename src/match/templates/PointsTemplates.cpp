/*
 * Builds the dialog that offers points and the ribbon that announces them. Each has a manager on a
 * node that stays active, while the visible parts below it start hidden. The dialog's buttons call
 * straight into PointGetManager. The ribbon's stars reuse StarBurst with larger numbers and wait
 * to be started.
 */
#include "frame/kit/Kit.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "match/templates/Builders.h"
#include "match/templates/Celebrations.h"

namespace brisken::match_templates {

void AddPointsDialog(Node main) {
    const auto manager = main.AddChild("PointGetManager", {0, 0, kit::depth::POINTS_POPUP}).Add<PointGetManager>();
    // Lies behind the dialog and keeps touches from what is underneath. It is a sibling of the
    // dialog, so the two must be shown and hidden together.
    manager->mTouchBlock = kit::Backdrop(manager->node, {.z = 10})->node;

    const Node dialog = manager->mDialogAnchor =
        kit::Panel(manager->node, {.at = {0, 50}, .size = {650, 780}, .title = "ポイントをもらう"});
    AddSprite(dialog, "points_heap", {.at = {0, 236}});
    AddText(dialog, "所持ポイント", {-170, 96}, kit::BodyStyle(32));
    // The text inside the counter is kept so that the balance can be updated.
    manager->mHavePointText = kit::Counter(dialog, {.at = {120, 96}, .width = 320}).text;

    // The one button here whose handle is kept, so that it can be changed apart from the others.
    manager->videoAdButton = kit::Button(dialog, {.at = {0, -34},
                                                  .size = {560, 120},
                                                  .icon = "icon_video",
                                                  .caption = "動画を見て 100P",
                                                  .onClick = {manager, &PointGetManager::ClickMovieAdButton}});
    kit::Button(dialog, {.at = {0, -170},
                         .size = {560, 108},
                         .tone = kit::Tone::Green,
                         .icon = "icon_gift",
                         .caption = "おためしでゲット",
                         .onClick = {manager, &PointGetManager::ClickRewardButton}});
    kit::Button(dialog, {.at = {0, -304},
                         .size = {280, 88},
                         .tone = kit::Tone::Grey,
                         .caption = "とじる",
                         .onClick = {manager, &PointGetManager::DialogContract}});

    manager->mTouchBlock.SetActive(false);
    dialog.SetActive(false);
}

void AddPointsPopup(Node main) {
    const auto popup = main.AddChild("PointGetProduction", {0, 0, kit::depth::TOAST}).Add<PointGetProduction>();

    ParticleSettings stars = StarBurst();
    // The popup has to start the stars itself. They then wait another 0.35 seconds, which gives
    // the ribbon time to come in first.
    stars.playOnEnable = false;
    stars.delay = 0.35f;
    stars.burst = 36;
    stars.speed = {700, 1400};
    // A child of the popup's node and not of the ribbon, so hiding or moving the ribbon leaves the
    // stars alone.
    popup->getEffect = AddParticles(popup->node, stars);

    // Starts 900 to the right of the popup's centre, from where it can slide in.
    popup->pointAnchor = popup->node.AddChild("Ribbon", {900, 0});
    AddSprite(popup->pointAnchor, "points_ribbon");
    popup->textAnchor = popup->pointAnchor.AddChild("Text");
    // The text must be in place before the next step, which measures it: a text 200 wide puts the
    // node at x 140.
    popup->getPoint = AddText(popup->textAnchor, "100P", {}, kit::RightAligned(kit::CaptionStyle(84, 400)));
    // Centred in the room beside the coin; the popup keeps it so as the number grows.
    popup->getPoint->node.SetLocalPosition({40 + popup->getPoint->Size().x / 2, -2, 0});
    popup->pointAnchor.SetActive(false);
}

}  // namespace brisken::match_templates
