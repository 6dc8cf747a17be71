
/*
 * Sets up the practice desk, updates it each frame and starts attempts, either as the player's
 * serve or as a feed from the other racket. InitDesk has to run first, since it gives the rackets
 * their shuttle and records the camera's resting pose. SetServe and SetReceive both begin with
 * StartAttempt, which names the server that the later steps ask for through ServeRacket. Questions
 * about the court go on to the desk script.
 */
#include "engine/core/Log.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"
#include "rally/field/DeskScript.h"
#include "rally/field/LandingMark.h"

namespace brisken {
namespace {

GameDataParams::BallTrailColorType TrailColorOf(const Racket& racket) {
    return racket.BaseData().ballTrailColor[racket.ColorNo()];
}

}  // namespace

void TutorialManager::InitDesk() {
    rootEffect.DestroyChildren();
    for (const auto& racket : arrayRacket) {
        racket->Init(NetTopPos().y, SurfaceLocalPos(), CourtSize());
        racket->CreateRacket(0, 0);
        // Needed before the first UpdateMethod, which uses the shuttle without a null check.
        racket->TargetBall = ball;
        racket->StartSettings(false, {});
    }
    // Gives the camera and the landing mark a racket to read from the start, as neither tests for
    // null.
    receivedRacket = arrayRacket[MAIN_PLAYER_RACKET_NO];

    ball->Init(deskScript);
    ball->SetColor(Ball::ColorType::Normal);
    ball->SetTrailColor(TrailColorOf(*arrayRacket[MAIN_PLAYER_RACKET_NO]), TrailColorOf(*arrayRacket[CPU_RACKET_NO]));
    ball->Show(false);

    // Recorded before anything moves the camera; talks return to this pose, and the clamps measure
    // from it.
    cameraLocalPosDef = cameraAnchor.LocalPosition();
    cameraLocalRotDef = cameraAnchor.Euler();
    // Measured before SendRacketsHome changes the racket's position.
    cameraRacketDistance = cameraAnchor.Position().z - arrayRacket[MAIN_PLAYER_RACKET_NO]->node.Position().z;
    SendRacketsHome();
}

void TutorialManager::SendRacketsHome() {
    for (const auto& racket : arrayRacket) racket->InitPosDef();
}

void TutorialManager::OnUpdate() {
    // The racket that can no longer receive is taken as the last hitter. If only racket 0 can
    // receive, that is racket 1; in every other case, including both or neither, it is racket 0.
    receivedRacket = arrayRacket[arrayRacket[0]->IsReceiveEnable() && !arrayRacket[1]->IsReceiveEnable() ? 1 : 0];
    // The shuttle goes first, so the rackets' hit checks and the camera work from its state in
    // this frame.
    ball->UpdateMethod(ReceiverRacket(), smashHeightBorder.LocalPosition().y);
    for (const auto& racket : arrayRacket) racket->UpdateMethod(true);
    UpdateCameraPos(false);
    UpdateCameraRot(false);
    if (IsWaitServe()) ChangeServeCourtColor();
    ShowForecastDropPosMark(ball->IsInPlay() && CheckInDesk(ball->ForecastDropPos()));
}

void TutorialManager::StartAttempt(int serverNo, bool oneMore) {
    // A feed raises gravity and only a hit puts it back, so after a missed feed it is restored
    // here.
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    // Set before the loop, because ServeRacket looks the server up by this number.
    serveRacketNo = serverNo;
    for (const auto& racket : arrayRacket) racket->StartSettings(oneMore, ServeRacket());
}

void TutorialManager::SetServe(bool oneMore) {
    Log::Info("サーブ練習用：ボール設定");
    StartAttempt(MAIN_PLAYER_RACKET_NO, oneMore);
    ServeRacket()->SetServe(Racket::ServePosType::RIGHT, oneMore, CourtSize()[0]->size);
    ball->SetServeSetting(ServeRacket(), true);
    ball->DisableTrail();
    // Cuts straight to the serve view. It has to follow SetServe, as the camera picks its branch
    // by the server's state.
    UpdateCameraPos(true);
    UpdateCameraRot(true);
}

void TutorialManager::SetReceive(bool oneMore) {
    Log::Info("レシーブ練習用：ボール設定");
    StartAttempt(CPU_RACKET_NO, oneMore);
    ball->SetDefPos();
    ball->SetServeSetting(ServeRacket(), false);
    ReceiverRacket()->SetReceiver();
    ball->SetAlpha(true);
    ball->DisableTrail();
    // Comes last: the toss launches the shuttle from where SetDefPos put it, toward a receiver
    // that is already in place.
    BallToss();
}

void TutorialManager::BallToss() {
    Log::Info("スマッシュ練習用：ボールトス");
    ServeRacket()->Toss();
    ServeRacket()->PracticeServe(ball, SurfacePos(), CourtSize()[0]->size);
}

void TutorialManager::ChangeServeCourtColor() {
    PulseServeHighlights(serveCourt, *ServeRacket());
}

void TutorialManager::StopChengeServeCourtColor() {
    StopServeHighlights(serveCourt);
}

void TutorialManager::ShowForecastDropPosMark(bool show) {
    // The mark is optional, and a desk without one simply shows none.
    if (!forecastDropPosMark) return;
    if (!show) return forecastDropPosMark->Hide();
    forecastDropPosMark->Follow(*ball, *deskScript, receivedRacket->RacketNo());
}

const CourtBoxes& TutorialManager::CourtSize() const {
    return deskScript->CourtSize();
}

const CourtBoxes& TutorialManager::ServiceCourtSize() const {
    return deskScript->ServiceCourtSize();
}

bool TutorialManager::CheckInCourt(Vec3 pos, int dNo, float size) const {
    return deskScript->IsInCourt(pos, dNo, DeskScript::LineMargin(size < 0 ? ball->BallSize() : size));
}

bool TutorialManager::CheckNetPlay(Vec3 pos, int racketNo) const {
    return deskScript->IsNearNet(pos, racketNo);
}

bool TutorialManager::CheckInDesk(Vec3 pos) const {
    return deskScript->IsOverDesk(pos);
}

}  // namespace brisken
