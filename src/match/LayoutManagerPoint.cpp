// What follows a point. Its steps are independent: a later point cancels none of them.
#include "data/GameSaveData.h"
#include "engine/tween/Tween.h"
#include "match/Balloon.h"
#include "match/GameSetBoard.h"
#include "match/LayoutManager.h"
#include "match/ScoreBoard.h"
#include "match/ScoreBoardMulti.h"
#include "match/ScoreDisplay.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

// Seconds after the point.
constexpr float BOARD_REFRESH_AT = 0.5f;
constexpr float RIVAL_PLATE_LEAVES_AT = 1.5f;
constexpr float GAME_POINT_CHECK_AT = 2;
constexpr float GAME_ENDS_AT = 1;
// Longer than GAME_ENDS_AT, to leave the set board time on the screen.
constexpr float GAME_ENDS_AFTER_SET_BOARD_AT = 3;

constexpr float RIVAL_PLATE_ENTER_TIME = 0.25f;

bool HasRivalPlate() {
    return GameSaveData::CheckSelectGameMode(MainGameMode::NETWORK) ||
           GameSaveData::CheckSelectGameMode(MainGameMode::TOURNAMENT);
}

void MoveToY(Node node, float y, float time, Ease ease) {
    Tween::MoveTo(node, {Y = y, TIME = time, IS_LOCAL = true, EASE_TYPE = ease});
}

// With a game point of 11, 10:9 passes by the first half and 11:10 by the second. At 10:10 or
// 11:11 neither side passes, since a lead is needed.
bool HoldsGamePoint(int own, int other, int gamePoint) {
    return (own == gamePoint - 1 && other < own) || (own >= gamePoint && own > other);
}

}  // namespace

// The point has to be counted first: the settlement check below and the delayed board refresh both
// read it.
void LayoutManager::AddPoint(int racketNo) {
    ShowRivalPlate();
    const auto match = CAC::MGM();
    ++match->ArrayPoint().at(racketNo);
    match->OnPointEnter();

    WaitAfterExec(BOARD_REFRESH_AT, [this] { RefreshBoard(true); });
    WaitAfterExec(RIVAL_PLATE_LEAVES_AT, {this, &LayoutManager::HideRivalPlate});
    // A negative result means that the game goes on. Once it is settled, the early return also
    // skips the game point check, which would have nothing left to announce.
    if (match->CheckGameSettlement() >= 0) {
        EndGame(racketNo);
        return;
    }

    scoreDisplay->Show(racketNo);
    balloon->Show(racketNo, Balloon::Scene::POINT_GET);
    balloon->Show(1 - racketNo, Balloon::Scene::POINT_LOSS);
    // Judges the points as they stand after the two seconds, not as they were when the point was
    // scored.
    WaitAfterExec(GAME_POINT_CHECK_AT, [this] {
        if (IsFinishGame()) ShowSetPoint();
    });
}

void LayoutManager::EndGame(int racketNo) {
    balloon->Show(racketNo, Balloon::Scene::WIN);
    balloon->Show(1 - racketNo, Balloon::Scene::LOSE);

    // A match of a single game outside MULTI has no tally worth showing, so it ends after 1 second
    // instead of 3.
    const bool countsGames =
        GameSaveData::CheckSelectGameMode(MainGameMode::MULTI) || GameSaveData::GetMainGameSetSetting() != 1;
    if (countsGames) ShowGetGameOrSetEffect(racketNo, GameSetBoard::ADD_MARK);
    WaitAfterExec(countsGames ? GAME_ENDS_AFTER_SET_BOARD_AT : GAME_ENDS_AT,
                  {CAC::MGM(), &MainGameManager::OnEndScoreDisplay});
    // The next game may call its game point aloud again.
    isPlaySetPoint = false;
}

// A two-person match plays the production on each board of the list and on the shared score board;
// otherwise the single board is enough.
void LayoutManager::ShowGetGameOrSetEffect(int racketNo, int getType) {
    if (!CAC::MGM()->IsTwoPersonMatch()) {
        gameSetBoardSingle->PlayProduction(racketNo, getType);
        return;
    }
    for (const auto& board : gameSetBoardMulti) board->PlayProduction(racketNo, getType);
    scoreBoardMulti->ShowSetEffect(racketNo);
}

// Besides answering, this stores the side in setPointPlayerNo, which AnimSetPoint uses as an
// index. It becomes -1 when neither side is one point from the game.
bool LayoutManager::IsFinishGame() {
    const auto [p0, p1] = CAC::MGM()->ArrayPoint();
    const auto [games0, games1] = CAC::MGM()->ArraySet();
    const int gamePoint = GameSaveData::GetGamePoint();

    // A tie fails both checks for a leader. With a maximum of 15, 14:14 therefore reaches the
    // third branch, where equal game counts choose side 0.
    if (HoldsGamePoint(p0, p1, gamePoint)) {
        setPointPlayerNo = 0;
    } else if (HoldsGamePoint(p1, p0, gamePoint)) {
        setPointPlayerNo = 1;
    } else if (p0 == p1 && p0 == GameSaveData::GetMaxPoint() - 1) {
        // Either side takes the game with the next point. The banner is for the one nearer to the match.
        setPointPlayerNo = games0 < games1 ? 1 : 0;
    } else {
        setPointPlayerNo = -1;
    }
    return setPointPlayerNo >= 0;
}

// The plates and boards of both modes move together, so neither pair depends on which of the two
// modes is selected.
void LayoutManager::ShowRivalPlate() {
    if (!HasRivalPlate()) return;
    for (Node plate : {rootNetworkMove, rootTournamentMove})
        MoveToY(plate, 0, RIVAL_PLATE_ENTER_TIME, Ease::easeOutCirc);
    FadeOutMoveUi(scoreBoardTournament->node, scoreBoardTournamentLocalPosDef);
    FadeOutMoveUi(scoreBoardNetwork->node, scoreBoardNetworkLocalPosDef);
}

// Reverses ShowRivalPlate. It also ends the introduction that SlideIn starts.
void LayoutManager::HideRivalPlate() {
    if (!HasRivalPlate()) return;
    for (Node plate : {rootNetworkMove, rootTournamentMove})
        MoveToY(plate, UI_MOVE_DISTANCE, UI_MOVE_TIME, Ease::easeInCirc);
    FadeInMoveUi(scoreBoardTournament->node, scoreBoardTournamentLocalPosDef);
    FadeInMoveUi(scoreBoardNetwork->node, scoreBoardNetworkLocalPosDef);
}

// Only the height changes, whatever the name says. The target is computed from the resting place,
// not the current one, so repeated calls do not add up: a rest of 100 gives 300 each time.
void LayoutManager::FadeOutMoveUi(Node obj, Vec3 localPosDef) {
    MoveToY(obj, localPosDef.y + UI_MOVE_DISTANCE, UI_MOVE_TIME, Ease::easeOutCirc);
}

void LayoutManager::FadeInMoveUi(Node obj, Vec3 localPosDef) {
    MoveToY(obj, localPosDef.y, UI_MOVE_TIME, Ease::easeOutCirc);
}

}  // namespace brisken
