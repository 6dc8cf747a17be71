/*
 * Leads the single player's run: starts or resumes it, saves it, moves it from area to area and
 * handles defeat. A won match leads to NextArea, which sets up the following area within the same
 * scene; a lost one leads to the result or the offer of a retry. Suspended runs and retries cross
 * from one scene to the next through GameSaveData, where StartRun picks them up.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "match/EffectAreaNum.h"
#include "match/EffectBossWarning.h"
#include "match/LayoutManager.h"
#include "promotion/AdManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/SuspendRecord.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/field/StageListManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

constexpr float BOSS_INTRO_TIME = 4;
constexpr float DEFEAT_TIME = 3;

Ref<MainRacket> Opponent() {
    return CAC::MRM()->ArrayRacket()[MainRacketManager::CPU_RACKET_NO];
}

}  // namespace

// Takes up a suspended run, or one that a video has bought a retry for, or starts a new one. True for the first.
bool MainGameManager::StartRun() {
    if (const auto record = SuspendRecord::Load()) {
        GameSaveData::SetSuspendData("");
        singleAreaNum = record->area;
        arrayPoint = record->points;
        // A record may come without a racket, and then the current selection stands.
        if (const auto racket = record->racket) {
            GameSaveData::SetSelectRacketNo(racket->no, static_cast<GameSaveData::RACKET_COLOR_TYPE>(racket->color));
        }
        return true;
    }
    // A retry starts at the stored area with the score at 0-0 and keeps the run's area points. The
    // stored value is left in place on purpose: while it is not 0, ShowSingleResultRoutine makes
    // no second offer.
    if (const int area = GameSaveData::GetVideoContinue(); area > 0) {
        singleAreaNum = area;
        return false;
    }
    GameSaveData::SetVideoContinue(0);
    GameSaveData::SetSingleAreaPoint(AREA_POINT);
    return false;
}

void MainGameManager::RemoveFallenProps() {
    for (const std::string& field : strings::Split(GameSaveData::GetSuspendAreaObj(), '/')) {
        // Fields that are not numbers are skipped.
        if (const auto index = strings::ParseInt(field)) CAC::MFM()->Desk()->SetSuspendResume(*index);
    }
    GameSaveData::SetSuspendAreaObj("");
}

// True only while the player holds the serve and has not tossed yet. No rally is under way then,
// so area, points and racket are enough to describe the run.
bool MainGameManager::IsSuspendTiming() const {
    const auto player = CAC::MRM()->ArrayRacket()[MainRacketManager::MAIN_PLAYER_RACKET_NO];
    return player->IsServe() && !player->IsToss() && !isWait;
}

void MainGameManager::CreateSuspendData() {
    const SuspendRecord::Choice racket{GameSaveData::GetSelectRacketNo(), GameSaveData::GetSelectRacketColor()};
    GameSaveData::SetSuspendData(SuspendRecord{singleAreaNum, arrayPoint, racket}.ToString());

    // Joins the indices with slashes, the form RemoveFallenProps splits again: props 2 and 7
    // become "2/7".
    std::string fallen;
    for (int index : CAC::MFM()->Desk()->GetFallObjectIdx())
        fallen += (fallen.empty() ? "" : "/") + std::to_string(index);
    GameSaveData::SetSuspendAreaObj(fallen);
}

// Ordinary areas share stage 0. Boss areas step through the table and wrap at the number of
// stages: with three stages, area 5 reads entry 1, area 10 entry 2 and area 15 entry 0.
int MainGameManager::AreaStageNo() const {
    if (!IsBossArea()) return 0;
    return GameDataParams::arraySingleModeCourtNo.at(singleAreaNum / AREA_BOSS_SEPARATION % CAC::SLM()->GetStageNum());
}

void MainGameManager::SetNormalArea(bool isSuspend, bool nextArea) {
    StoreOneGameMatch();
    StoreGamePoint(0);
    if (!isSuspend) Instantiate("EffectAreaNum", CAC::LM()->RootEffect()).Get<EffectAreaNum>()->Show({});
    PrepareCourt(false);

    // Between areas the music is left running unless a boss came before. Area 6 gives 5 % 5 == 0
    // and changes back from the boss's music; area 7 gives 1 and plays on.
    const bool followsBoss = (singleAreaNum - 1) % AREA_BOSS_SEPARATION == 0;
    if (!nextArea || followsBoss) AudioManager::Instance()->ChangeMusic(Bgm::MAIN_GAME);
    WaitAfterExec(INTRO_TIME, {this, &MainGameManager::EndWait});
}

void MainGameManager::SetBossArea(bool isSuspend) {
    StoreOneGameMatch();
    StoreGamePoint(1);
    if (!isSuspend) Instantiate("EffectBossWarning", CAC::LM()->RootEffect()).Get<EffectBossWarning>()->Show({});
    PrepareCourt(true);

    // Hung on the opponent's model, half its hit area's height up, so the opponent's racket must
    // exist by now. Both StartSettings and NextArea call CreateRacket first.
    instanceBossEffect = Instantiate("EffectBoss", Opponent()->RootModel());
    instanceBossEffect.SetLocalPosition({0, Opponent()->SizeRacketCol().y / 2, 0});
    AudioManager::Instance()->ChangeMusic(Bgm::BOSS);
    WaitAfterExec(BOSS_INTRO_TIME, {this, &MainGameManager::EndWait});
}

// FinishMatch has already raised isWait, and the intro started at the end lowers it.
void MainGameManager::NextArea() {
    const auto field = CAC::MFM();
    GameSaveData::SetSingleAreaPoint(GameSaveData::GetSingleAreaPoint() + AREA_POINT);
    CAC::MRM()->StartSettings();
    // Everything below that asks for the boss or the stage goes by the new number, so it must rise
    // before those calls. From area 4 to 5, for instance, IsBossArea turns true and the far racket
    // is made as a boss.
    ++singleAreaNum;
    ResetScore();
    CAC::LM()->RefreshScore();
    CAC::LM()->ShowTossHint();

    Opponent()->SetIsBoss(IsBossArea());
    Opponent()->CreateRacket();
    SetShuttleTrails();
    field->SetDropDeskObj();
    field->CreateField(AreaStageNo());
    field->ResetCameraPos();
    IsBossArea() ? SetBossArea(false) : SetNormalArea(false, true);
}

// A run gets one offer of a retry.
Routine MainGameManager::ShowSingleResultRoutine() {
    co_await Seconds(DEFEAT_TIME);
    if (AdManager::Instance()->IsCanPlayVideoAds(true) && GameSaveData::GetVideoContinue() == 0) {
        OfferRetry();
    } else {
        ShowResult();
    }
}

void MainGameManager::OfferRetry() {
    const Action retry{this, &MainGameManager::RetryWithVideo}, giveUp{this, &MainGameManager::ShowResult};
    DM::Instance()->OpenDialog(
        DialogKind::QUESTION,
        {DM::DIALOG_TEXT = "動画を視聴して\n現在のエリアから\nリトライしますか？", DM::CALL_BACK = {retry, giveUp}});
}

void MainGameManager::RetryWithVideo() {
    // The video may have lapsed while the question was up, and then nothing would call back.
    const auto ads = AdManager::Instance();
    if (!ads->IsCanPlayVideoAds(true)) {
        ShowResult();
        return;
    }
    AudioManager::Instance()->BgmStop();
    AudioManager::Instance()->SeStop();
    ads->PlayVideoAds({this, &MainGameManager::CompleteVideoAd}, true);
}

// A watched video does not continue this match. It stores the area and loads the scene again,
// where StartRun finds the number: a defeat in area 7 starts again at area 7. A failed video goes
// straight to the result.
void MainGameManager::CompleteVideoAd(bool success) {
    if (!success) {
        ShowResult();
        return;
    }
    GameSaveData::SetVideoContinue(singleAreaNum);
    SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
}

}  // namespace brisken
