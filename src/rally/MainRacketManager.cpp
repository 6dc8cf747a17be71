/*
 * Drives the two rackets and the shuttle as one unit. Each frame UpdateMethod steps the shuttle,
 * then the rackets, and last decides whether the forecast landing mark shows. Both ways of
 * starting a serve meet in SetUpServe, which settles the rackets before the shuttle, because the
 * shuttle reads the server's position and side. serveRacketNo ties this together: it picks the
 * server, and 1 minus it is the receiver.
 */
#include "rally/MainRacketManager.h"

#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "match/LayoutManager.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/ball/MainBall.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/racket/MainRacket.h"

namespace brisken {

bool MainRacketManager::IsBossMatch() {
    return Exists() && Instance()->ArrayRacket()[CPU_RACKET_NO]->IsBoss();
}

void MainRacketManager::Init() {
    ball->Init(CAC::MFM()->Desk());
}

void MainRacketManager::UpdateMethod() {
    const auto field = CAC::MFM();
    ball->UpdateMethod(ReceiverRacket(), field->SHB().LocalPosition().y);
    for (const auto& racket : arrayRacket) {
        racket->UpdateMethod(field->CheckCanService(racket->node.LocalPosition(), racket->GetServePosType()));
    }
    field->ShowForecastDropPosMark(!ServeRacket()->IsServe() && !ball->IsPointConfirmed() &&
                                   field->CheckInDesk(ball->ForecastDropPos()));
}

Ref<MainRacket> MainRacketManager::ReceiverRacket() const {
    // Racket 1 is picked only when it alone may hit. If both or neither may, the answer is racket
    // 0, so callers get a racket in every state.
    return arrayRacket[!arrayRacket[0]->IsReceiveEnable() && arrayRacket[1]->IsReceiveEnable() ? 1 : 0];
}

void MainRacketManager::SetServeSetting(int servePoint) {
    SetUpServe(servePoint, false, true);
    const auto field = CAC::MFM();
    field->UpdateCameraPos(true);
    field->ResetCameraRot();
    field->UpdateCameraRot(true);
}

void MainRacketManager::OneMoreServeSetting(bool let) {
    // IsFirstServe is read here, before SetUpServe overwrites it: a let on a first serve is again
    // a first serve, and other repeats are not.
    SetUpServe(0, true, let && ball->IsFirstServe());
}

void MainRacketManager::SetUpServe(int servePoint, bool isOneMore, bool isFirstServe) {
    using enum Racket::ServePosType;
    Physics::SetGravity(GameDataParams::BASE_GRAVITY);
    const auto server = ServeRacket();
    for (const auto& racket : arrayRacket) racket->StartSettings(isOneMore, server);

    // With 4 points the side is RIGHT, with 3 it is LEFT; a repeated serve passes MAX in place of
    // a side.
    const auto side = isOneMore ? MAX : servePoint % 2 == 0 ? RIGHT : LEFT;
    server->SetServe(side, isOneMore, CAC::MFM()->Desk()->CourtSize()[serveRacketNo]->size);
    // The receiver's side is read back from the server, so SetServe has to run first.
    arrayRacket[1 - serveRacketNo]->SetReceiver(server->GetServePosType());
    ball->SetServeSetting(server, isFirstServe);
    ball->DisableTrail();
}

void MainRacketManager::NextServePlayer() {
    serveRacketNo = ball->GetScoreRacketNo();
}

void MainRacketManager::OnReceive(int racketNo) {
    if (CAC::MGM()->IsPointCnt()) return;
    for (const auto& racket : arrayRacket) racket->SetIsReceiveEnable(racket->RacketNo() != racketNo);
    ball->ChangeTrailColor(racketNo);
}

void MainRacketManager::InstantiateEffect() {
    if (instanceEffectYourServe) return;
    instanceEffectYourServe = Instantiate(ResourceName::EFFECT_YOUR_SERVE, CAC::LM()->RootEffect());
    if (serveRacketNo == CPU_RACKET_NO) instanceEffectYourServe.SetLocalEuler({0, 0, 180});
}

}  // namespace brisken
