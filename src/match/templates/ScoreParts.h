#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "match/AreaCaption.h"

// The pieces that the HUD, the pause and the result build their scores from.
namespace brisken {

class GameSetBoard;
class ScoreSprite;
class Sprite;

namespace match_templates {

enum class Digits { Large, Small };
Ref<ScoreSprite> AddScoreSprite(Node parent, At at, Digits digits);

// A leaf of a flip scoreboard, in that racket's colour.
Ref<Sprite> AddFlipCard(Node parent, int racketNo, At at, Vec2 size);

// Two flip cards on a chalkboard. The reader's own card hangs on the left.
struct FlipBoard {
    Node node;
    std::array<Node, 2> hinges;  // by racket number; a card turns about its hinge
    std::array<Ref<ScoreSprite>, 2> points;
    At footer;  // the middle of the free line below the cards
};
FlipBoard AddFlipBoard(Node parent, At at, Digits digits, int reader = 0);

AreaCaption AddAreaCaption(Node parent);

struct SetBoardOptions {
    At at;
    bool isProduction = false;  // it shows the last game's points and the format itself
};
inline constexpr Vec2 SET_BOARD_SIZE{640, 380};
// On the board, where each side's points belong.
inline constexpr std::array<At, 2> SET_BOARD_POINTS_AT{At{-108, 78}, At{108, 78}};
inline constexpr At SET_BOARD_DASH_AT{0, 78};
Ref<GameSetBoard> AddSetBoard(Node parent, const SetBoardOptions& options);

// For the far player of two.
void TurnRound(Node node);

}  // namespace match_templates
}  // namespace brisken
