/*
 * Builds the event selection screen: background, heading and back button, then two picture cards
 * made by one shared builder. Pressing a card calls the screen component's ClickEventBtn with the
 * event number from its Entry. The tournament card's node is kept so that two status badges can
 * hang from it, and their nodes and texts go to the screen component. The registration function
 * ties this builder and the tournament screen's to their scene names.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "tournament/Scene_EventSelect.h"
#include "tournament/templates/Builders.h"
#include "tournament/templates/TournamentTemplates.h"

namespace brisken {
namespace {

using kit::Surface;
using kit::Tone;

constexpr Vec2 ENTRY_SIZE{640, 440};
constexpr float PICTURE_SCALE = 1.16f;

struct Entry {
    At at;
    const char* picture;
    const char* name;
    const char* line;
    Color nameColor;
    int eventNo;
};

// Returns the button's node, not the inner panel's, so further parts can be placed in the card's
// own coordinates. These run from -320 to 320 across and -220 to 220 up.
Node AddEntry(Ref<Scene_EventSelect> screen, Node parent, const Entry& entry) {
    const Ref<UiButtonController> button =
        kit::PictureButton(parent, {.at = entry.at,
                                    .size = ENTRY_SIZE,
                                    .pressScale = 1.04f,
                                    .onClick = {screen, &Scene_EventSelect::ClickEventBtn, entry.eventNo}});
    const Node card = kit::Panel(button->node, {.size = ENTRY_SIZE});
    AddSprite(card, entry.picture, {.at = {0, 52}, .scale = PICTURE_SCALE});
    AddText(card, entry.name, {0, -136}, kit::CaptionStyle(52, 560, entry.nameColor));
    AddText(card, entry.line, {0, -188}, kit::BodyStyle(28, 560));
    return button->node;
}

void BuildEventSelect(Node root) {
    const auto screen = root.Add<Scene_EventSelect>();
    kit::Background(root, "bg_classroom");
    kit::Heading(root, {.text = "イベント"});
    kit::BackButton(root, {screen, &Scene_EventSelect::ClickReturnBtn});

    AddEntry(screen, root,
             {{0, 262},
              "event_expedition",
              "全国遠征",
              "全国のライバルとオンラインで対戦",
              kit::BLUE,
              Scene_EventSelect::EVENT_ONLINE});
    const Node tournament = AddEntry(screen, root,
                                     {{0, -222},
                                      "event_tournament",
                                      "大会",
                                      "県大会から全国大会の優勝をめざそう",
                                      kit::ORANGE,
                                      Scene_EventSelect::EVENT_TOURNAMENT});

    // Astride the tournament card's top right corner.
    const kit::Labelled status =
        kit::Badge(tournament, {.at = {226, 206}, .size = {150, 56}, .tone = Tone::Red, .text = "開催中", .angle = 8});
    const kit::Labelled countdown = kit::Badge(
        tournament, {.at = {178, 206}, .size = {270, 56}, .tone = Tone::Blue, .text = "開催まであと 1 日", .angle = 6});
    // Both lists keep one order: index 0 is the running badge, index 1 the countdown. A node and
    // its text must stay at the same index.
    screen->tournamentDataObj = {status.node, countdown.node};
    screen->jointText = {status.text, countdown.text};
    // The badges overlap at the same height, so only the running one starts visible.
    countdown.node.SetActive(false);
}

}  // namespace

void RegisterTournamentTemplates() {
    Templates::Register("Scene_EventSelect", BuildEventSelect);
    Templates::Register("Scene_Tournament", BuildTournamentScreen);
}

}  // namespace brisken
