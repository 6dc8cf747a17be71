/*
 * Shows two people their points, games won and a row of slots for the games. Refresh copies the
 * match controller's numbers straight into the pictures, while ShowSetEffect animates a won game:
 * the winner's counter goes up by one, then back to 0 as the slots of both sides are stamped.
 */
#include "match/ScoreBoardMulti.h"

#include "data/GameSaveData.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "match/Motions.h"
#include "match/ScoreSprite.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

constexpr Color OPEN_SLOT = colors::WHITE.WithAlpha(0.4f);
constexpr float COUNTER_POP_TIME = 0.2f;
constexpr float MARK_DELAY = 1;
constexpr float MARK_STAMP_TIME = 0.35f;
constexpr float MARK_EFFECT_SCALE = 0.3f;

std::string CountPicture(int count) {
    return "point_" + std::to_string(count);
}

}  // namespace

void ScoreBoardMulti::Refresh(bool pointOnly) {
    const auto match = CAC::MGM();
    const int games = GameSaveData::GetMainGameSetSetting();
    for (size_t no = 0; no < sides.size(); ++no) {
        const Side& side = sides[no];
        side.pointSprite->Set(match->ArrayPoint()[no]);
        if (pointOnly) continue;

        for (int game = 0; game < std::ssize(side.setSprite); ++game) {
            // Once a game is decided, the slots belong to the production.
            if (game < games && match->SetNo() != 0) continue;
            // In a match of three games with five slots, the first three are faint and the last
            // two invisible.
            side.setSprite[game]->color = game < games ? OPEN_SLOT : colors::CLEAR;
            side.setCrossSprite[game]->color = colors::CLEAR;
        }
        side.gameSprite->SetPicture(CountPicture(match->ArraySet()[no]));
        side.gameMaxSprite->SetPicture(CountPicture(games));
    }
}

void ScoreBoardMulti::ShowSetEffect(int racketNo) {
    StartRoutine(GetSetProductionRoutine(racketNo));
}

Routine ScoreBoardMulti::AddGameRoutine(Ref<Sprite> gameNum, int game) {
    ScaleFlatTo(gameNum->node, 0, COUNTER_POP_TIME, Ease::easeOutBounce);
    ScaleFlatTo(gameNum->node, 1, COUNTER_POP_TIME, Ease::easeOutBounce, COUNTER_POP_TIME);
    // The picture is swapped when the counter has shrunk to nothing, so the change itself is not
    // seen.
    co_await Seconds(COUNTER_POP_TIME);
    gameNum->SetPicture(CountPicture(game));
}

Routine ScoreBoardMulti::GetSetProductionRoutine(int racketNo) {
    const Side &winner = sides.at(racketNo), &loser = sides.at(1 - racketNo);
    // One is added because the controller has not counted this game yet.
    StartRoutine(AddGameRoutine(winner.gameSprite, CAC::MGM()->ArraySet()[racketNo] + 1));
    co_await Seconds(MARK_DELAY);
    StartRoutine(ResetGameRoutine(winner.gameSprite));

    // Read after the one-second wait and used as the slot index, so the controller must not have
    // moved on by then, or the marks would land on the next game.
    const int game = CAC::MGM()->SetNo();
    for (const auto& mark : {winner.setSprite.at(game), loser.setCrossSprite.at(game)}) {
        mark->color = colors::WHITE;
        Stamp(mark->node, MARK_STAMP_TIME);
    }
    PlayPointEffect(winner.setSprite[game]->node, math::ZERO, MARK_EFFECT_SCALE);
    AudioManager::Instance()->SePlay(Se::POINT_GET);
}

}  // namespace brisken
