#pragma once

#include <array>

#include "frame/BehaviourBase.h"

namespace brisken {

class ScoreSprite;
class Sprite;

// The permanent score of two people: points, and a slot for each game of the match.
class ScoreBoardMulti : public BehaviourBase {
public:
    struct Side {
        Ref<ScoreSprite> pointSprite;
        std::vector<Ref<Sprite>> setSprite, setCrossSprite;  // by game
        Ref<Sprite> gameSprite;                              // games won
        Ref<Sprite> gameMaxSprite;                           // games in the match
    };

    std::array<Side, 2> sides;  // by racket number

    void Refresh(bool pointOnly);
    // Call it before the match controller has counted the game.
    void ShowSetEffect(int racketNo);

private:
    Routine AddGameRoutine(Ref<Sprite> gameNum, int game);
    Routine ResetGameRoutine(Ref<Sprite> gameNum) { return AddGameRoutine(gameNum, 0); }
    Routine GetSetProductionRoutine(int racketNo);
};

}  // namespace brisken
