#include <algorithm>

#include "data/ColorPalet.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/widgets/UiSpriteController.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialManager.h"
#include "practice/tutorial/TutorialRacket.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

using ServePosType = Racket::ServePosType;

constexpr float SERVE_COURT_COLOR_ALPHA = 0.6f;
constexpr float SERVE_COURT_CHANGE_COLOR_TIME = 1.5f;

GameDataParams::BallTrailColorType TrailColorOf(const Racket& racket) {
    return racket.BaseData().ballTrailColor[racket.ColorNo()];
}

}  // namespace

void TutorialManager::InitDesk() {
    rootEffect.DestroyChildren();
    for (const auto& racket : arrayRacket) {
        racket->Init(NetTopPos().y, SurfaceLocalPos(), CourtSize());
        racket->CreateRacket(0, 0);
        racket->TargetBall = ball;
        racket->StartSettings(false, {});
    }
    receivedRacket = arrayRacket[MAIN_PLAYER_RACKET_NO];

    ball->Init(deskScript);
    ball->SetColor(Ball::ColorType::Normal);
    ball->SetTrailColor(TrailColorOf(*arrayRacket[MAIN_PLAYER_RACKET_NO]), TrailColorOf(*arrayRacket[CPU_RACKET_NO]));
    ball->Show(false);

    cameraLocalPosDef = cameraAnchor.LocalPosition();
    cameraLocalRotDef = cameraAnchor.Euler();
    cameraRacketDistance = cameraAnchor.Position().z - arrayRacket[MAIN_PLAYER_RACKET_NO]->node.Position().z;
    if (forecastDropPosMark[0]) forecastDropPosMarkDefAlpha = forecastDropPosMark[0]->ColorA();
    SendRacketsHome();
}

void TutorialManager::SendRacketsHome() {
    for (const auto& racket : arrayRacket) racket->InitPosDef();
}

void TutorialManager::OnUpdate() {
    receivedRacket = arrayRacket[arrayRacket[0]->IsReceiveEnable() && !arrayRacket[1]->IsReceiveEnable() ? 1 : 0];
    ball->UpdateMethod(ReceiverRacket(), smashHeightBorder.LocalPosition().y);
    for (const auto& racket : arrayRacket) racket->UpdateMethod(true);
    UpdateCameraPos(false);
    UpdateCameraRot(false);
    if (IsWaitServe()) ChangeServeCourtColor();
    ShowForecastDropPosMark(ball->IsInPlay() && CheckInDesk(ball->ForecastDropPos()));
}

void TutorialManager::StartAttempt(int serverNo, bool oneMore) {
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    serveRacketNo = serverNo;
    for (const auto& racket : arrayRacket) racket->StartSettings(oneMore, ServeRacket());
}

void TutorialManager::SetServe(bool oneMore) {
    Log::Info("サーブ練習用：ボール設定");
    StartAttempt(MAIN_PLAYER_RACKET_NO, oneMore);
    ServeRacket()->SetServe(ServePosType::RIGHT, oneMore, CourtSize()[0]->size);
    ball->SetServeSetting(ServeRacket(), true);
    ball->DisableTrail();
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
    BallToss();
}

void TutorialManager::BallToss() {
    Log::Info("スマッシュ練習用：ボールトス");
    ServeRacket()->Toss();
    ServeRacket()->PracticeServe(ball, SurfacePos(), CourtSize()[0]->size);
}

std::vector<Ref<Sprite>> TutorialManager::LitServeCourts() const {
    std::vector<Ref<Sprite>> lit;
    const ServePosType side = ServeRacket()->GetServePosType();
    if (side == ServePosType::RIGHT) lit = {serveCourt[0], serveCourt[2]};
    if (side == ServePosType::LEFT) lit = {serveCourt[1], serveCourt[3]};
    std::erase_if(lit, [](Ref<Sprite> court) { return !court; });
    return lit;
}

void TutorialManager::ChangeServeCourtColor() {
    if (!ServeRacket()->IsServe()) return;
    for (const auto& court : LitServeCourts()) {
        Tween::ColorTo(court->node, {ALPHA = SERVE_COURT_COLOR_ALPHA, TIME = SERVE_COURT_CHANGE_COLOR_TIME,
                                     EASE_TYPE = Ease::easeInOutQuad, LOOP_TYPE = LoopType::pingPong});
    }
}

void TutorialManager::StopChengeServeCourtColor() {
    for (const auto& court : LitServeCourts()) {
        Tween::Stop(court->node);
        court->SetAlpha(0);
    }
}

void TutorialManager::ShowForecastDropPosMark(bool show) {
    const auto [mark, ring] = forecastDropPosMark;
    if (!mark || !ring) return;
    mark->node.SetActive(show);
    if (!show) return;

    const Vec3 dropPos = ball->ForecastDropPos();
    mark->node.SetPosition({dropPos.x, mark->node.Position().y, dropPos.z});
    const float height = ball->node.LocalPosition().y - SurfaceLocalPos().y;
    mark->SetScale(1 + 1.5f * std::min(height / 6, 1.f));
    mark->SetColorA(forecastDropPosMarkDefAlpha);

    // The ring takes the colour of the court it is in, or else of the side that hit the shuttle out.
    const bool isGreen = CheckInCourt(dropPos, 0) || (!CheckInCourt(dropPos, 1) && receivedRacket->RacketNo() == 0);
    ring->SetColor(isGreen ? ColorPalet::green : ColorPalet::red);
    ring->node.Rotate({0, 0, -forecastDropPosMarkRotSpeed * Time::Delta()});
}

const CourtBoxes& TutorialManager::CourtSize() const {
    return deskScript->CourtSize();
}

const CourtBoxes& TutorialManager::ServiceCourtSize() const {
    return deskScript->ServiceCourtSize();
}

bool TutorialManager::CheckInCourt(Vec3 pos, int dNo, float size) const {
    return deskScript->IsInCourt(pos, dNo, 0.45f * (size < 0 ? ball->BallSize() : size));
}

bool TutorialManager::CheckNetPlay(Vec3 pos, int racketNo) const {
    return deskScript->IsNearNet(pos, racketNo);
}

bool TutorialManager::CheckInDesk(Vec3 pos) const {
    return deskScript->IsOverDesk(pos);
}

}  // namespace brisken
