#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "online/screens/OnlineUIManager.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// The plates wait off screen, the rival's at the top right and the player's at the bottom left, and slide in. The
// rival's stays a little below the match's score board, the player's above the banner's strip.
constexpr float PLATE_Y = 450, PLATE_OFF_X = 420;
constexpr Vec2 PLATE_SIZE{640, 124};
constexpr float PLATE_LIP = 24;  // of the plate in front of its texts' edge
constexpr float NAME_Y = 22, TITLE_Y = -30;
// 7 characters of name and 12 of title stand between the plate's place and the screen's edge.
constexpr float NAME_SIZE = 44, TITLE_SIZE = 26, TEXT_WIDTH = 330;

constexpr At MY_BUBBLE_AT{-170, -310, -10}, RIVAL_BUBBLE_AT{170, 310, -10};
constexpr float BUBBLE_TEXT_Y = 22;  // the tail hangs below the body
constexpr float ROUND_Y = 120;

Node AddPlate(Node root, std::string_view name, float side, Color tint, std::string_view nameChild) {
    const Node plate = root.AddChild(name, {side * PLATE_OFF_X, side * PLATE_Y, 0});
    kit::Panel(plate, {.at = {side * (PLATE_SIZE.x / 2 - PLATE_LIP), 0, 1},
                       .size = PLATE_SIZE,
                       .surface = kit::Surface::Plate,
                       .color = tint});
    const auto align = side > 0 ? kit::LeftAligned : kit::RightAligned;
    AddText(plate, "", {0, NAME_Y}, align(kit::CaptionStyle(NAME_SIZE, TEXT_WIDTH)))->node.SetName(nameChild);
    AddText(plate, "", {0, TITLE_Y}, align(kit::CaptionStyle(TITLE_SIZE, TEXT_WIDTH, kit::YELLOW)))
        ->node.SetName("Achieve");
    plate.SetActive(false);
    return plate;
}

// The bubble's tail points at its player's plate: down for the player, up for the rival, whose picture is turned over
// (a sprite's own scale does not reach its text).
void AddBubble(Node parent, int player, At at, float tail) {
    const auto bubble = AddSprite(parent, "word_bubble", {.at = at});
    bubble->scale.y = -tail;
    bubble->node.SetName(fmt::format("WordBubble_{}", player));
    AddText(bubble->node, "", {0, -tail * BUBBLE_TEXT_Y, -1}, kit::BodyStyle(34, 210, colors::BLACK))
        ->node.SetName("Word");
    bubble->node.SetActive(false);
}

Ref<UiSpriteController> AddPart(Node parent, std::string_view name, std::string_view picture, At at) {
    const auto part = AddUiSprite(parent, picture, {.at = at});
    part->node.SetName(name);
    return part;
}

}  // namespace

void BuildOnlineOverlay(Node root) {
    const auto overlay = root.Add<OnlineUIManager>();
    overlay->myNameObj = AddPlate(root, "MyPlate", -1, kit::BLUE, "MyName");
    overlay->enemyNameObj = AddPlate(root, "RivalPlate", 1, kit::RED, "RivalName");

    overlay->wordObj = root.AddChild("Words");
    AddBubble(overlay->wordObj, 0, MY_BUBBLE_AT, -1);
    AddBubble(overlay->wordObj, 1, RIVAL_BUBBLE_AT, 1);

    overlay->turnCutInObj = root.AddChild("TurnCutIn", {0, 0, -20});
    AddPart(overlay->turnCutInObj, "CutIn", "turn_cutin_0", {});
    overlay->turnCutInObj.SetActive(false);

    // The frame rests flat, and opens for each cut-in.
    overlay->roundCutInObj = root.AddChild("RoundCutIn", {0, ROUND_Y, -30});
    const Node frame = AddPart(overlay->roundCutInObj, "RoundFrame", "round_frame", {0, 0, -1})->node;
    frame.SetLocalScale({1, 0, 1});
    overlay->finalRoundObj = AddSprite(frame, "round_final_rays", {.at = {0, 0, 2}, .scale = 0.75f})->node;
    overlay->finalRoundObj.SetActive(false);
    AddPart(frame, "RoundText", "round_text", {-70, 4, -1});
    AddPart(frame, "RoundValue", "round_2", {150, 4, -1});
    AddPart(frame, "RoundFinal", "round_final", {0, 4, -1})->node.SetActive(false);
}

}  // namespace brisken::online_templates
