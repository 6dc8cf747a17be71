/*
 * Makes the score pieces that the templates share: digit pairs, flip cards, the two-card flip
 * board, the area caption and the board of won games. Each function creates its nodes under a
 * given parent and returns handles, and the larger ones are put together from the smaller.
 * Positions are derived from the card or slot sizes, so a change of size moves the parts that
 * depend on it.
 */
#include "match/templates/ScoreParts.h"

#include "frame/kit/Kit.h"
#include "match/GameSetBoard.h"
#include "match/ScoreSprite.h"

namespace brisken::match_templates {
namespace {

constexpr float SLOT_PITCH = 144.5f;
constexpr int SLOT_NUM = 3;

// The marks stand at -144.5, 0 and 144.5. Subtracting 1 centres them for three slots; another
// SLOT_NUM would need another offset.
std::vector<Ref<Sprite>> AddMarks(Node board, float y) {
    std::vector<Ref<Sprite>> marks;
    for (int game = 0; game < SLOT_NUM; ++game) {
        marks.push_back(AddSprite(board, "tex_set_circle", {.at = {SLOT_PITCH * (game - 1), y, -1}}));
    }
    return marks;
}

}  // namespace

Ref<ScoreSprite> AddScoreSprite(Node parent, At at, Digits digits) {
    const auto score = parent.AddChild("Score", at).Add<ScoreSprite>();
    score->spriteName = digits == Digits::Large ? "score_" : "score_small_";
    // Large digits are drawn a little under size, so that a two-digit score keeps clear of its card's edges.
    const float scale = digits == Digits::Large ? 0.86f : 1;
    for (int place = 0; place < 2; ++place) {
        score->arraySpNum.push_back(AddSprite(score->node, "", {.scale = scale}));
    }
    // Comes last, once the prefix and both digit sprites are set.
    score->ShowPoint(0);
    return score;
}

Ref<Sprite> AddFlipCard(Node parent, int racketNo, At at, Vec2 size) {
    return AddSprite(parent, racketNo == 0 ? "flip_card_near" : "flip_card_far", {.at = at, .size = size});
}

FlipBoard AddFlipBoard(Node parent, At at, Digits digits, int reader) {
    // For large digits the board is 290 * 2 + 120 = 700 wide and 220 + 130 = 350 high, which puts
    // the hinges at 175 - 44 = 131 and the footer at 58 - 175 = -117.
    const Vec2 card = digits == Digits::Large ? Vec2(290, 220) : Vec2(200, 150);
    const Vec2 size = card * Vec2(2, 1) + Vec2(120, 130);
    const float hingeY = size.y / 2 - 44;

    FlipBoard board{.node = kit::Panel(parent, {.at = at, .size = size, .surface = kit::Surface::Chalkboard}),
                    .footer = {0, 58 - size.y / 2}};
    AddSprite(board.node, "score_dash", {.at = {0, hingeY - card.y / 2}, .scale = 0.8f});
    for (int no = 0; no < 2; ++no) {
        // The reader's card goes left. Large cards stand at -169 and 169, which leaves a gap of 48
        // between them for the dash.
        const float x = (no == reader ? -1 : 1) * (card.x / 2 + 24);
        board.hinges[no] = board.node.AddChild("Hinge", {x, hingeY});
        // Hung half its height below the hinge, so that the card's top edge is the axis about
        // which it folds.
        AddFlipCard(board.hinges[no], no, {0, -card.y / 2}, card);
        board.points[no] = AddScoreSprite(board.hinges[no], {0, -card.y / 2}, digits);
        for (float side : {-1.f, 1.f}) {
            // The rings belong to the board and not to the hinge, so they stay still while the
            // card turns.
            AddSprite(board.node, "flip_ring", {.at = {x + side * card.x * 0.36f, hingeY - 2}, .scale = 0.8f});
        }
    }
    return board;
}

AreaCaption AddAreaCaption(Node parent) {
    return {.areaText = AddText(parent, "エリア", {}, kit::LeftAligned(kit::CaptionStyle(36))),
            .areaNumText = AddText(parent, "1", {}, kit::LeftAligned(kit::CaptionStyle(44, 0, kit::YELLOW)))};
}

Ref<GameSetBoard> AddSetBoard(Node parent, const SetBoardOptions& options) {
    const auto board = parent.AddChild("GameSetBoard", options.at).Add<GameSetBoard>();
    const Node face = board->showAnchor = board->node.AddChild("Face");
    // Everything stands side by side on the face, since a colour tween also reaches children.
    kit::Panel(face, {.size = SET_BOARD_SIZE, .surface = kit::Surface::Chalkboard});

    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1 : 1;
        board->playerNo[side] = AddSprite(face, "1p", {.at = {sign * 236, SET_BOARD_DASH_AT.y}, .scale = 0.85f});
        board->userName[side] = AddText(face, "", {sign * 150, 4}, kit::ChalkStyle(28, 270));
    }

    const float slotsY = options.isProduction ? -52 : -90;
    AddSprite(face, "set_slots", {.at = {0, slotsY}});
    // With its pivot on the right, the band starts at the right edge of the slots, 144.5 * 3 / 2 =
    // 216.75, and grows leftwards as it widens, one slot for each SLOT_PITCH.
    board->setFade = AddSprite(face, "set_band",
                               {.at = {SLOT_PITCH * SLOT_NUM / 2, slotsY},
                                .color = kit::WHITE.WithAlpha(GameSetBoard::SET_FADE_ALPHA),
                                .pivot = pivots::RIGHT});
    board->setFadeBaseWidth = SLOT_PITCH;
    // Both sets cover the same three slots, so they would lie on top of each other if shown
    // together.
    board->setMarkSingle = AddMarks(face, slotsY);
    board->setMarkMulti = AddMarks(face, slotsY);

    if (options.isProduction) {
        for (At at : SET_BOARD_POINTS_AT) board->arrayResultPoint.push_back(AddScoreSprite(face, at, Digits::Small));
        AddSprite(face, "score_dash", {.at = SET_BOARD_DASH_AT});
        board->matchText = AddText(face, "", {0, -143}, kit::ChalkStyle(28));
        // Moves the names from y = 4 to 146, above the points, and keeps their x.
        for (const auto& name : board->userName) name->node.SetLocalPosition({name->node.LocalPosition().x, 146, 0});
    }
    // Lists what hangs on the face at this moment, so a part added further down would be missing
    // from fadeList.
    board->fadeList = face.GetAllInChildren<Drawable>(true);
    face.SetActive(false);
    return board;
}

// Sets the angle outright, so a second call does not turn the node back.
void TurnRound(Node node) {
    node.SetLocalEuler({0, 0, 180});
}

}  // namespace brisken::match_templates
