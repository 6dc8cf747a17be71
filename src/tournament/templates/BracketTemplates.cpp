#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSlicedController.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentLine.h"
#include "tournament/TournamentUserData.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

// The bracket reads from the plates on the left to the champion's place on the right.
constexpr Vec2 PLATE_SIZE{300, 84};
constexpr float NAME_SIZE = 32, NAME_LIFT = 2;  // a line of the name is as tall as its size
constexpr float PLATE_X = -200;
constexpr float TOP_PLATE_Y = 345, PLATE_STEP = 100;
constexpr float JUNCTION_X[] = {-10, 90, 190};  // of each round's pairs
constexpr float CHAMPION_X = 290;
constexpr float LINE_THICKNESS = 8;
constexpr Color LINE_COLOR = Color::Hex(0xFFFFFF, 0.9f);
// The strip straddles the plate's top edge, a little right of its middle, so that the widest (332) stays on the board.
constexpr Vec2 CAPTION_SIZE{211, 30};
constexpr Vec2 CAPTION_AT{14, 38};
constexpr float LINE_Z = -2, HIGHLIGHT_Z = -3, SCORE_Z = -4;

float PlateY(int slot) {
    return TOP_PLATE_Y - PLATE_STEP * static_cast<float>(slot);
}

// A leg of the bracket, a chalk stroke, or the winner's path over one: as long as its width, pivoted at the end
// nearer the entrants.
Ref<UiSlicedController> AddLeg(Node parent, Vec2 from, float length, float angle, float z = LINE_Z,
                               Color color = LINE_COLOR, const char* picture = "bracket_line") {
    const auto leg = AddUiSprite<UiSlicedController>(parent, picture,
                                                     {.at = {from.x, from.y, z},
                                                      .size = Vec2(length, LINE_THICKNESS),
                                                      .color = color,
                                                      .angle = angle,
                                                      .pivot = pivots::LEFT});
    return leg;
}

Ref<TournamentUserData> AddPlate(Ref<Scene_Tournament> screen, Node parent, int slot) {
    const Node holder = parent.AddChild("Plate", {PLATE_X, PlateY(slot), -1});
    const auto plate = holder.Add<TournamentUserData>();
    plate->btnNo = slot;
    plate->button = kit::PictureButton(holder, {.size = PLATE_SIZE, .picture = "underlay37", .pressScale = 1.04f});
    plate->button->GetSprite()->oneSided = true;
    // The back face is turned half a turn, so that it shows while the front does not.
    const Node back = plate->button->node.AddChild("Back", {0, 0, 0.5f});
    back.SetLocalEuler({180, 0, 0});
    plate->backPlate = AddSprite(back, "underlay37", {.size = PLATE_SIZE});
    plate->backPlate->oneSided = true;
    // Each name stands on the plate's axis: the camera sorts by where a thing stands, and a name set off the axis
    // would sink behind its own face as the plate tilts. Its pivot gives it its small lift instead.
    TextStyle name = kit::CaptionStyle(NAME_SIZE, PLATE_SIZE.x - 36);
    name.pivot.y -= NAME_LIFT / NAME_SIZE;
    plate->userNameText[0] = AddText(plate->button->node, "", {0, 0, -1}, name);
    plate->userNameText[1] = AddText(back, "", {0, 0, -1}, name);
    for (const Ref<Text>& label : plate->userNameText) label->oneSided = true;

    plate->dataBack = AddUiSprite<UiSlicedController>(holder, "bracket_caption",
                                                      {.at = {CAPTION_AT.x, CAPTION_AT.y, -2}, .size = CAPTION_SIZE});
    plate->dataText = AddText(plate->dataBack->node, "", {0, 1, -1}, kit::CaptionStyle(22, 316));
    plate->dataBack->node.SetActive(false);
    (void)screen;
    return plate;
}

// One match between the entrants at `top` and `bottom` (y), whose legs start at x `from`.
Ref<TournamentLine> AddMatch(Node parent, float from, float top, float bottom, float junction, float onward,
                             bool withFirstLegs) {
    const auto line = parent.AddChild("Match").Add<TournamentLine>();
    const float middle = (top + bottom) / 2;
    const std::array<float, 2> ys{top, bottom};
    for (int side = 0; side < 2; ++side) {
        const float y = ys[side];
        if (withFirstLegs) line->firstLine[side] = AddLeg(parent, {from, y}, junction - from, 0);
        // Toward the junction: down from the top entrant, up from the bottom one.
        line->secondLine[side] = AddLeg(parent, {junction, y}, std::abs(y - middle), side == 0 ? -90.f : 90.f);
        line->pointText[side] =
            AddText(parent, "", {junction - 26, y + (side == 0 ? 22.f : -22.f), SCORE_Z}, kit::CaptionStyle(28));
        line->pointText[side]->node.SetActive(false);
    }
    line->thirdLine = AddLeg(parent, {junction, middle}, onward - junction, 0);
    for (auto& segment : line->animationLine) {
        segment = AddLeg(parent, {junction, middle}, 1, 0, HIGHLIGHT_Z, line->defColor, "bracket_path");
        segment->node.SetActive(false);
    }
    if (!withFirstLegs) line->animationLine[0] = {};
    return line;
}

}  // namespace

void BuildPlatesAndLines(Ref<Scene_Tournament> screen, Node parent) {
    kit::Panel(parent, {.at = {0, -5, 5}, .size = {720, 880}, .surface = kit::Surface::Chalkboard});
    for (int slot = 0; slot < Scene_Tournament::USER_NUM; ++slot)
        screen->userData[slot] = AddPlate(screen, parent, slot);

    const Node lines = parent.AddChild("Lines");
    std::vector<float> ys;
    for (int slot = 0; slot < Scene_Tournament::USER_NUM; ++slot) ys.push_back(PlateY(slot));
    float from = PLATE_X + PLATE_SIZE.x / 2;
    screen->tournamentLineList.clear();
    for (int round = 0; round < Scene_Tournament::ROUND_NUM; ++round) {
        Scene_Tournament::TournamentLineList list;
        std::vector<float> next;
        const float junction = JUNCTION_X[round];
        const float onward = round + 1 < Scene_Tournament::ROUND_NUM ? JUNCTION_X[round + 1] : CHAMPION_X;
        for (std::size_t pair = 0; pair + 1 < ys.size(); pair += 2) {
            list.line.push_back(AddMatch(lines, from, ys[pair], ys[pair + 1], junction, onward, round == 0));
            next.push_back((ys[pair] + ys[pair + 1]) / 2);
        }
        screen->tournamentLineList.push_back(std::move(list));
        ys = std::move(next);
        from = junction;
    }
    AddSprite(lines, "icon_trophy", {.at = {CHAMPION_X + 4, ys.front() + 50, LINE_Z}});
}

}  // namespace brisken
