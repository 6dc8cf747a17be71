/*
 * Sets a match up from the choices held in GameSaveData and plays its intro. StartSettings clears
 * the score, readies the rackets and the field, then branches by mode to a method that prepares
 * the court and starts the music. isWait is raised before that branch and lowered by EndWait when
 * the intro's time is up, which keeps players from serving in between.
 */
#include "rally/MainGameManager.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "match/LayoutManager.h"
#include "rally/CAC.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {

using GameSaveData::MainGameMode;

void MainGameManager::Init() {
    const auto field = CAC::MFM();
    // The net is made before the rackets are given its top. Both nets share their measures, so
    // these values still hold when PrepareCourt changes the net for a boss.
    field->CreateNet(0);
    for (const auto& racket : CAC::MRM()->ArrayRacket()) {
        racket->Init(field->NetTopPos(), field->SurfaceLocalPos(), field->Desk()->CourtSize());
    }
}

void MainGameManager::StartSettings() {
    // The tutorial leads straight into the run.
    if (GameSaveData::CheckSelectMainGameMode(MainGameMode::TUTORIAL))
        GameSaveData::SetSelectMainGameMode(MainGameMode::SINGLE);
    // Read only after the switch above, so that a finished tutorial is treated as a single run
    // from here on.
    const MainGameMode mode = GameSaveData::GetSelectMainGameMode();
    const auto& rackets = CAC::MRM()->ArrayRacket();

    singleAreaNum = GameSaveData::GetSelectArea();
    ResetScore();
    CAC::MRM()->StartSettings();
    CAC::LM()->SetLayout();
    // Must follow ResetScore, because a resumed run puts its saved points back, and must precede
    // whatever depends on singleAreaNum, which StartRun may replace. The && keeps the other modes
    // from using up a saved run.
    const bool isResumed = mode == MainGameMode::SINGLE && StartRun();
    if (GameSaveData::GetPlayerNum() != 2) CAC::LM()->ShowTossHint();

    CAC::MFM()->CreateField(std::clamp(SetUpMode(), 0, GameDataParams::DESK_NUM - 1));
    if (isResumed) RemoveFallenProps();
    rackets[MainRacketManager::CPU_RACKET_NO]->SetIsBoss(mode == MainGameMode::SINGLE && IsBossArea());
    for (const auto& racket : rackets) racket->CreateRacket();
    CAC::Ball()->SetColor(Ball::ColorType::Normal);
    SetShuttleTrails();
    CAC::LM()->RefreshScore();
    isWait = true;
    isPointCnt = false;

    switch (mode) {
        case MainGameMode::SINGLE: IsBossArea() ? SetBossArea(isResumed) : SetNormalArea(isResumed, false); break;
        case MainGameMode::MULTI: SetMulitArea(); break;
        case MainGameMode::NETWORK: SetNetwokArea(); break;
        case MainGameMode::TOURNAMENT: SetTounamentArea(); break;
        default: break;
    }
}

// Settles deuce and who moves the far racket, and gives the stage's number.
int MainGameManager::SetUpMode() {
    const auto& rackets = CAC::MRM()->ArrayRacket();
    rackets[MainRacketManager::CPU_RACKET_NO]->SetPlayType(IsTwoPersonMatch() ? Racket::PlayType::Player
                                                                              : Racket::PlayType::Cpu);
    for (const auto& racket : rackets) racket->InitGrip();

    // A run has no deuce, so its games end at the game point. It also takes its stage from the
    // area reached, where the other modes use the selected desk.
    isEnableDeuce = !GameSaveData::CheckSelectMainGameMode(MainGameMode::SINGLE);
    return isEnableDeuce ? GameSaveData::GetSelectDeskNo() : AreaStageNo();
}

// Reads each racket's data and colour, so call it after CreateRacket. NextArea calls it again
// because the opponent's racket has been made anew.
void MainGameManager::SetShuttleTrails() {
    const auto trailOf = [](int side) {
        const auto racket = CAC::MRM()->ArrayRacket()[side];
        return racket->BaseData().ballTrailColor[racket->ColorNo()];
    };
    CAC::Ball()->SetTrailColor(trailOf(0), trailOf(1));
}

void MainGameManager::PrepareCourt(bool isBoss) {
    // Clears the effect left by a boss just beaten. SetBossArea must therefore create its own
    // effect after this call, or it would be destroyed here.
    instanceBossEffect.Destroy();
    CAC::MFM()->CreateNet(isBoss ? 1 : 0);
    CAC::MFM()->SetCameraStandby(GameSaveData::GetSelectMainGameMode());
    CAC::Ball()->SetColor(isBoss ? Ball::ColorType::Boss : Ball::ColorType::Normal);
    CAC::MRM()->SetServeSetting(ServePoint());
}

void MainGameManager::StoreOneGameMatch() {
    GameSaveData::SetMainGameGameSetting(1);
    GameSaveData::SetMainGameSetSetting(1);
}

// The option picks the same entry from both tables. Ordinary areas and network matches use 0, boss
// areas and tournaments 1; MULTI calls neither Store method and plays by the settings already
// saved.
void MainGameManager::StoreGamePoint(int option) {
    GameSaveData::SetGamePoint(GameDataParams::GAME_POINT[option]);
    GameSaveData::SetMaxPoint(GameDataParams::MAX_SCORE[option]);
}

void MainGameManager::SetMulitArea() {
    PrepareCourt(false);
    AudioManager::Instance()->ChangeMusic(Bgm::MAIN_GAME);
    StartRoutine(ShowGameStartRoutine(0));
}

void MainGameManager::SetNetwokArea() {
    StoreOneGameMatch();
    StoreGamePoint(0);
    StartRivalMatch();
}

void MainGameManager::SetTounamentArea() {
    StoreGamePoint(1);
    StartRivalMatch();
}

void MainGameManager::StartRivalMatch() {
    PrepareCourt(false);
    AudioManager::Instance()->ChangeMusic(Bgm::MAIN_GAME);
    // The effect appears at 0.25 s and lasts 1.5 s, so it is still on screen until about 1.75 s, a
    // little after the wait ends at 1.5 s.
    WaitAfterExec(0.25f, [] { Instantiate("StartProduction_Main", CAC::LM()->RootEffect()).DestroyAfter(INTRO_TIME); });
    WaitAfterExec(INTRO_TIME, {this, &MainGameManager::EndWait});
}

// Takes 1.5 s in a MULTI match against the CPU and 3 s otherwise, since the rackets' effect then
// gets an intro time of its own. `game` counts from 0: the first game passes 0, and later ones
// pass setNo.
Routine MainGameManager::ShowGameStartRoutine(int game) {
    CAC::LM()->ShowGameStart(game);
    co_await Seconds(INTRO_TIME);
    if (!IsMultiCpuBattle()) {
        CAC::MRM()->InstantiateEffect();
        co_await Seconds(INTRO_TIME);
    }
    EndWait();
}

// The server's own points, not the total: at 3-5 with racket 1 serving, this is 5.
int MainGameManager::ServePoint() const {
    return arrayPoint[CAC::MRM()->ServeRacketNo()];
}

bool MainGameManager::IsMultiCpuBattle() const {
    return GameSaveData::CheckSelectMainGameMode(MainGameMode::MULTI) && !IsTwoPersonMatch();
}

bool MainGameManager::IsTwoPersonMatch() const {
    return GameSaveData::IsTwoPersonMatch();
}

}  // namespace brisken
