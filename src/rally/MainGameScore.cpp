/*
 * Judges points, games and matches, and shows the call-outs that lead to them. A deciding call-out
 * passes its point to the layout manager when it closes; once the score has been displayed,
 * OnEndScoreDisplay looks for a winner and sets up the next serve, the next game or the end of the
 * match. isPointCnt spans that time, from OnPointEnter to OnEndScoreDisplay.
 */
#include <algorithm>

#include "data/GameDataParams.h"
#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "match/EffectRuleText.h"
#include "match/LayoutManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;
using CallOut = EffectRuleText::Type;

Ref<EffectRuleText> ShowCallOut(CallOut type, Action onClose) {
    const auto callOut = Instantiate("EffectRuleText", CAC::LM()->RootEffect()).Get<EffectRuleText>();
    callOut->Show(type, std::move(onClose));
    return callOut;
}

// Only makes the action. The point is added when the call-out that receives it closes.
Action AddPoint(int racketNo) {
    return [racketNo] { CAC::LM()->AddPoint(racketNo); };
}

// Holds the match up for as long as it shows.
void ShowServeCallOut(CallOut type, Action onClose) {
    CAC::MGM()->SetIsWait(true);
    ShowCallOut(type, [onClose] {
        // Lowered before onClose runs, so that a wait begun by onClose would not be cancelled.
        CAC::MGM()->SetIsWait(false);
        onClose();
    });
}

}  // namespace

void MainGameManager::ResetScore() {
    setNo = 0;
    arraySetGetMemberNo = {};
    arrayPoint = arraySet = {};
}

void MainGameManager::OnPointEnter() {
    isPointCnt = true;
    // Neither side may return the shuttle once the point is decided, and charges in progress are
    // dropped.
    for (const auto& racket : CAC::MRM()->ArrayRacket()) {
        racket->SetIsReceiveEnable(false);
        racket->StopCharge(0);
    }
}

bool MainGameManager::IsDeuceReached() const {
    // Both sides must be within one point of the game point: with 11 to win, deuce rules begin at
    // 10-10, not at 10-9.
    return isEnableDeuce && std::ranges::min(arrayPoint) >= GameSaveData::GetGamePoint() - 1;
}

int MainGameManager::CheckGameSettlement() const {
    const auto [near, far] = arrayPoint;
    const int best = std::max(near, far);
    // With a game point of 11 and a maximum of 15, 11-9 wins outright. After 10-10 it takes a lead
    // of two, as in 12-10, or the maximum, so 14-13 plays on and 15-14 wins.
    const bool isWon = IsDeuceReached() ? std::abs(near - far) > 1 || best >= GameSaveData::GetMaxPoint()
                                        : best >= GameSaveData::GetGamePoint();
    return !isWon ? -1 : near < far ? 1 : 0;
}

MainGameManager::DeuceData MainGameManager::GetDeuceData() const {
    if (!IsDeuceReached()) return DeuceData::NONE;
    const auto [near, far] = arrayPoint;
    return near == far ? DeuceData::DEUCE : near > far ? DeuceData::AD_1 : DeuceData::AD_2;
}

void MainGameManager::OnEndScoreDisplay() {
    isPointCnt = false;
    const int winner = CheckGameSettlement();
    if (winner >= 0) {
        // setNo serves as the index before it rises, so the first game's winner goes to entry 0.
        // at() throws if more games are recorded than the five entries hold.
        arraySetGetMemberNo.at(setNo++) = winner;
        if (++arraySet[winner] >= GameDataParams::GetSetWinGetNum(GameSaveData::GetMainGameSetSetting())) {
            FinishMatch(winner);
            return;
        }
        // Only the points start again; the games won stay in arraySet. setNo already counts the
        // finished game, so it is also the number of the next one.
        arrayPoint = {};
        StartRoutine(ShowGameStartRoutine(setNo));
    }

    const auto rackets = CAC::MRM();
    // The server must change first, because ServePoint reads the points of whoever serves now.
    rackets->NextServePlayer();
    CAC::LM()->RefreshScore();
    rackets->SetServeSetting(ServePoint());

    // After a won game, ShowGameStartRoutine shows the rackets' effect itself, so it is not
    // started here as well.
    if (winner >= 0 || !IsTwoPersonMatch()) return;
    if (CAC::LM()->IsFinishGame()) {
        // After the game-point banner.
        WaitAfterExec(1.5f, {rackets, &MainRacketManager::InstantiateEffect});
    } else {
        rackets->InstantiateEffect();
    }
}

// The wait stays up through the closing display. In a run the next area's intro ends it; a boss's
// defeat first shows the character for 2.5 s, while an ordinary area moves on at once.
void MainGameManager::FinishMatch(int winner) {
    isWait = true;
    const auto layout = CAC::LM();
    if (!GameSaveData::CheckSelectMainGameMode(MainGameMode::SINGLE)) {
        layout->ShowFinishGame();
        WaitAfterExec(1.5f, {this, &MainGameManager::ShowResult});
    } else if (winner != MainRacketManager::MAIN_PLAYER_RACKET_NO) {
        layout->ShowLoseSingleMode();
        StartRoutine(ShowSingleResultRoutine());
    } else if (IsBossArea()) {
        layout->ShowCharacter(true);
        WaitAfterExec(2.5f, {this, &MainGameManager::NextArea});
    } else {
        NextArea();
    }
}

void MainGameManager::ShowResult() {
    CAC::LM()->ShowResult();
}

// Shown without raising isWait, as are the other call-outs that do not go through
// ShowServeCallOut.
void MainGameManager::OnOut(const std::string& caseText, int pointRacketNo) {
    AudioManager::Instance()->VoicePlay(GirlVoice::OUT);
    ShowCallOut(CallOut::OUT, AddPoint(pointRacketNo))->SetOutText(caseText);
}

void MainGameManager::OnServeFault() {
    AudioManager::Instance()->VoicePlay(GirlVoice::FAULT);
    ShowServeCallOut(CallOut::FAULT, [] { CAC::MRM()->OneMoreServeSetting(false); });
}

void MainGameManager::OnServeDoubleFault(int pointRacketNo) {
    ShowServeCallOut(CallOut::DOUBLE_FAULT, AddPoint(pointRacketNo));
}

void MainGameManager::OnServeLet() {
    AudioManager::Instance()->VoicePlay(GirlVoice::LET);
    ShowServeCallOut(CallOut::LET, [] { CAC::MRM()->OneMoreServeSetting(true); });
}

// No point is given: the same side serves again, set up afresh for its present points.
void MainGameManager::OnServeNet() {
    ShowServeCallOut(CallOut::NET, [] { CAC::MRM()->SetServeSetting(CAC::MGM()->ServePoint()); });
}

void MainGameManager::OnReceiveNet(int pointRacketNo) {
    ShowCallOut(CallOut::NET, AddPoint(pointRacketNo));
}

void MainGameManager::OnServeMiss() {
    // The point goes to the receiver: 1 - 0 is 1, and 1 - 1 is 0.
    ShowCallOut(CallOut::SERVE_MISS, AddPoint(1 - CAC::MRM()->ServeRacketNo()));
}

}  // namespace brisken
