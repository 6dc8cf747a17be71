/*
 * Carries an attempt from the stage's settings through serves and strokes to its failure by stock
 * or time. StartSettings() fills the stock and the clock that the updates then count down. Each
 * update moves the shuttle, then the rackets and the clock, and lastly looks whether everything
 * rests, so that the next serve is decided on fresh states. The clock and the stock both report
 * failure through the scene's shared flag.
 */
#include "challenge/ChallengePlayerManager.h"

#include <fmt/core.h>

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/DisplayStockNum.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"

namespace brisken {
namespace {

using ChallengeData::PlayType;
using ChallengeData::ServeType;

Ref<ChallengeStageManager> Field() {
    return ChallengeStageManager::Instance();
}

constexpr const char* SECONDS_SIGN = "秒";

}  // namespace

void ChallengePlayerManager::Init() {
    for (const Ref<ChallengeRacket>& racket : arrayRacket) racket->Init();
    ball->Init(Field()->Desk());
}

void ChallengePlayerManager::StartSettings() {
    const Ref<ChallengeStageManager> field = Field();
    const Ref<ChallengeStage> stage = field->GetStage();
    if (!stage) return;  // the scene is on its way back to the selection
    // Gravity applies to the whole physics world, so the stage starts from the base value whatever
    // was set before.
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);

    using GameSaveData::RACKET_COLOR_TYPE;
    // The stage's choices go into the selection slots 0 and 1, from which the loop below builds
    // the rackets.
    GameSaveData::SetSelectRacketNo(stage->racketNo, static_cast<RACKET_COLOR_TYPE>(stage->racketColor), 0);
    GameSaveData::SetSelectRacketNo(stage->racketNoEnemy, static_cast<RACKET_COLOR_TYPE>(stage->racketColorEnemy), 1);
    for (int no = 0; no < std::ssize(arrayRacket); ++no) {
        arrayRacket[no]->CreateRacket(GameSaveData::GetSelectRacketNo(no), GameSaveData::GetSelectRacketColor(no));
        arrayRacket[no]->StartSettings();
    }
    ServeRacket()->SetServe();
    arrayRacket[1]->Show(stage->isEnemy);

    if (field->CheckServeType(ServeType::MACHINE)) {
        ball->SetServeSetting(ServeRacket(), false);
    } else {
        ServeRacketNo = field->CheckServeType(ServeType::ENEMY) ? 1 : 0;
        Vec3 standby = ball->node.Parent().Position() + POS_DEFAULT;
        // The enemy's position mirrors the player's along z about the parent: with the parent at 1
        // and an offset of -3, the player serves from -2 and the enemy from 4.
        if (ServeRacketNo == 1) standby.z = ball->node.Parent().Position().z - POS_DEFAULT.z;
        ball->STATE_STANDBY(standby, true);
        ball->SetAlpha(false);
    }
    // Comes after STATE_STANDBY, whose stored position the serve setup returns the shuttle to.
    SetServeStandby(false);

    stockNum = stage->stockNum;
    limitTime = static_cast<float>(stage->limitTime);
    displayStockNum->SetStockNum(stockNum, stage->playType == PlayType::LIMIT_TIME || stockNum < 0);
    SetCustomText(IsTimed() ? fmt::format("{:.1f}{}", static_cast<float>(stage->limitTime), SECONDS_SIGN) : "");
}

void ChallengePlayerManager::SetServeStandby(bool _isRetry) {
    const Ref<ChallengeStageManager> field = Field();
    const Ref<ChallengeStage> stage = field->GetStage();
    if (!stage) return;
    // The copy must be made before the serve setup moves the shuttle away, or it would not lie
    // where the shot ended.
    if (stage->isCreateCloneBall && _isRetry) ball->CloneBall();
    ball->STATE_SERVE_STANDBY(true);
    stage->AllStateStopCheckAllObj();

    if (field->CheckServeType(ServeType::MACHINE)) {
        // The first setup does not start the machine; GameStart() does that once play begins.
        if (_isRetry) field->StartingServeMachine(arrayRacket[0], ball);
        ball->node.SetActive(false);
        // Hiding must follow STATE_SERVE_STANDBY, which shows the body again.
        ball->BallInvisible(true, false);
        ball->DisableTrail();
        arrayRacket[0]->SetIsServe(false);
        for (const Ref<ChallengeRacket>& racket : arrayRacket) racket->SetIsReceiveEnable(true);
    } else {
        // The server may not receive its own serve: when racket 0 serves, only racket 1 is
        // enabled.
        for (int no = 0; no < std::ssize(arrayRacket); ++no) arrayRacket[no]->SetIsReceiveEnable(no != ServeRacketNo);
        ServeRacket()->SetServe();
    }
    ballSetInterval = 0;
}

void ChallengePlayerManager::GameStart() {
    const Ref<ChallengeStageManager> field = Field();
    if (field->CheckServeType(ServeType::MACHINE)) field->StartingServeMachine(arrayRacket[0], ball);
    if (const Ref<ChallengeStage> stage = field->GetStage()) stage->AllStateStopCheckAllObj();
}

void ChallengePlayerManager::OnReceive(int _racket_no) {
    // Strokes count only in flight; a shuttle that waits, rests or has dropped changes nothing
    // here.
    if (!ball->IsStopCheck()) return;
    ball->ResetBoundCnt();
    ball->ResetHitCnt();
    // Each stroke gives the flight its full time again, so a long rally is not cut off by the
    // timer.
    ball->ResetStopTimeLimit();
    // The striker is barred until the other side has struck, so the rackets must alternate.
    for (int no = 0; no < std::ssize(arrayRacket); ++no) arrayRacket[no]->SetIsReceiveEnable(no != _racket_no);
    ball->DisableTrail();
    ball->ChangeTrailColor(_racket_no);
}

void ChallengePlayerManager::UpdateMethod() {
    ball->UpdateMethod();
    if (!Scene_Challenge::IsDuringGame(true)) return;
    for (const Ref<ChallengeRacket>& racket : arrayRacket) {
        if (racket->node.IsActiveSelf()) racket->UpdateMethod();
    }
    if (IsTimed()) CountTime();
    // CountTime() may have failed the stage a moment ago, and then no further shuttle may be
    // served.
    if (Scene_Challenge::IsStageFailed) return;

    if (!IsAllResting()) return;
    // The wait grows only while everything rests. If something moves again, the time already
    // counted is kept until the next serve setup.
    ballSetInterval += Time::Delta();
    if (ballSetInterval >= BALL_SET_INTERVAL) ServeAgain();
}

// Time runs out only once everything rests, so the last shot may still clear. A shuttle set up for the player's serve,
// which may never come, rests too, or the attempt would wait for ever; a machine serves by itself.
void ChallengePlayerManager::CountTime() {
    limitTime -= Time::Delta();
    if (limitTime > 0) {
        ShowTime(limitTime);
        return;
    }
    // The clock may have passed below zero, so a fixed text is shown instead of its value.
    SetCustomText(std::string("0") + SECONDS_SIGN);
    const bool isServeWaiting =
        Field()->CheckServeType(ChallengeData::ServeType::MYSELF) &&
        (ball->GetState() == ChallengeBall::State::STANDBY || ball->GetState() == ChallengeBall::State::SERVE_STANDBY);
    if (IsAllResting() || (isServeWaiting && Field()->IsAllObjStopOrDrop())) Scene_Challenge::IsStageFailed = true;
}

void ChallengePlayerManager::ShowTime(float seconds) {
    SetCustomText(fmt::format("{:.1f}{}", seconds, SECONDS_SIGN));
}

void ChallengePlayerManager::ServeAgain() {
    const Ref<ChallengeStage> stage = Field()->GetStage();
    if (IsStocked() && !IsEndless()) {
        --stockNum;
        // Ends an attempt that can no longer be won: with 5 needed, 2 in clearNeedNumTemp and the
        // stock down from 3 to 2, 2 is less than the missing 3.
        if (stage->isFailureStockNotEnough && stockNum < stage->clearNeedNum - stage->clearNeedNumTemp) {
            Scene_Challenge::IsStageFailed = true;
            return;
        }
        displayStockNum->UpdateStockNum(stockNum);
        // The shuttle just played was still in the count, so a stock of 3 gives three serves and
        // fails after the third.
        if (stockNum <= 0) {
            Scene_Challenge::IsStageFailed = true;
            return;
        }
    }
    SetServeStandby(true);
}

bool ChallengePlayerManager::IsAllResting() const {
    // A shuttle set up for a serve does not count as resting here, which keeps UpdateMethod() from
    // serving again while it waits.
    return (ball->IsStop() || ball->IsDrop()) && Field()->IsAllObjStopOrDrop();
}

bool ChallengePlayerManager::IsTimed() const {
    // STOCK_AND_LIMIT_TIME satisfies this test and IsStocked() alike, so both limits run side by
    // side.
    return Field()->CheckPlayType(PlayType::LIMIT_TIME) || Field()->CheckPlayType(PlayType::STOCK_AND_LIMIT_TIME);
}

bool ChallengePlayerManager::IsStocked() const {
    return Field()->CheckPlayType(PlayType::STOCK) || Field()->CheckPlayType(PlayType::STOCK_AND_LIMIT_TIME);
}

bool ChallengePlayerManager::IsEndless() const {
    return displayStockNum->IsEndlessStock() || stockNum < 0;
}

Vec3 ChallengePlayerManager::BallPos() const {
    return ball->node.Position();
}

void ChallengePlayerManager::SetCustomText(const std::string& _text) {
    if (customText) customText->SetText(_text);
    // An empty text hides the backing as well, as in a stage without a time limit.
    if (customTextBack) customTextBack.SetActive(!_text.empty());
}

}  // namespace brisken
