#include "rally/field/MainFieldManager.h"

#include <algorithm>

#include "data/ColorPalet.h"
#include "data/ResourceName.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/CalcManager.h"
#include "frame/widgets/UiSpriteController.h"
#include "rally/CAC.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/field/DeskScript.h"
#include "rally/field/RandomIndex.h"
#include "rally/field/ServeTarget.h"
#include "rally/field/StageListManager.h"
#include "rally/field/StageScript.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

using CalcManager::CheckRange;
using GameDataParams::DeskType;
using ServePosType = Racket::ServePosType;

constexpr float SERVE_COURT_COLOR_ALPHA = 0.6f;
constexpr float SERVE_COURT_CHANGE_COLOR_TIME = 1.5f;
constexpr float MARK_RING_TURN_SPEED = 80;

float LineMargin(float size) {
    return 0.45f * (size < 0 ? CAC::Ball()->BallSize() : size);
}

// Which way along z that side lies from the net.
float Outward(int side) {
    return side == 0 ? -1.f : 1.f;
}

const char* AccessoryName(DeskType type) {
    switch (type) {
        case DeskType::NORMAL: return ResourceName::DESK_SUBSET_NORMAL;
        case DeskType::SCIENCE: return ResourceName::DESK_SUBSET_SCIENCE;
        case DeskType::CRAFT: return ResourceName::DESK_SUBSET_CRAFT;
        default: return nullptr;
    }
}

void DestroyAtOnce(Node node) {
    node.SetActive(false);
    node.Destroy();
}

}  // namespace

void MainFieldManager::Init() {
    const auto& rackets = CAC::MRM()->ArrayRacket();
    receivedRacket = rackets[MainRacketManager::MAIN_PLAYER_RACKET_NO];
    cameraLocalPosDef = cameraAnchor.LocalPosition();
    cameraLocalRotDef = cameraAnchor.Euler();
    cameraRacketDistance = cameraAnchor.Position().z - receivedRacket->node.Position().z;
    if (forecastDropPosMark[0]) forecastDropPosMarkDefAlpha = forecastDropPosMark[0]->ColorA();
}

void MainFieldManager::OnUpdate() {
    const auto& rackets = CAC::MRM()->ArrayRacket();
    receivedRacket = rackets[rackets[0]->IsReceiveEnable() && !rackets[1]->IsReceiveEnable() ? 1 : 0];
    UpdateCameraPos(false);
    UpdateCameraRot(false);
    ChangeServeCourtColor();
}

void MainFieldManager::CreateField(int no) {
    CreateStage(no);
    CreateDesk(stageScript->DeskType());
    CreateNet(stageScript->NetNo());
}

void MainFieldManager::CreateStage(int no) {
    if (no != stageNo && no >= 0 && no < CAC::SLM()->GetStageNum()) {
        stageNo = no;
        if (stageScript) DestroyAtOnce(stageScript->node);
        stageScript = CAC::SLM()->InstantiateObj(no, SurfacePos(), {}, deskSurfaceAnchor);
    }
    stageScript->Init();
    if (stageScript->IsGraffiti()) {
        deskScript->CreateGraffiti(static_cast<int>(stageScript->DeskType()), deskSurfaceAnchor);
    } else {
        deskScript->DestroyGraffiti();
    }
}

void MainFieldManager::CreateDesk(DeskType type) {
    renderFloor->material = stageScript->FloorMaterial();
    courtSprite->SetPicture(stageScript->CourtSprite());
    if (type == deskType) return;

    deskType = type;
    deskScript->CreateDesk(static_cast<int>(type));
    deskAcceNo = RandomIndexOtherThan(deskAcceNo, CAC::SLM()->GetDeskAcceNum());
    deskSubsetObj.Destroy();
    if (const char* name = AccessoryName(type))
        deskSubsetObj = Instantiate(name + std::to_string(deskAcceNo), deskScript->node);
}

void MainFieldManager::CreateNet(int no) {
    if (no == netNo) return;
    netNo = no;
    if (net) DestroyAtOnce(net->node);
    net = Instantiate(ResourceName::NET + std::to_string(no), deskSurfaceAnchor).Get<BoxCollider>();
}

void MainFieldManager::SetDropDeskObj() {
    deskScript->SetDrop(arrayBoxColAreaObj);
}

Vec3 MainFieldManager::CourtSize() const {
    return deskScript->CourtSize()[0]->size;
}

Vec3 MainFieldManager::ServiceCourtSize() const {
    return deskScript->ServiceCourtSize()[0]->size;
}

Vec3 MainFieldManager::FromNet(Vec3 pos) const {
    return pos - deskScript->node.Position();
}

bool MainFieldManager::CheckInCourt(Vec3 pos, int dNo, float size) const {
    return deskScript->IsInCourt(pos, dNo, LineMargin(size));
}

// The diagonally opposite one to the server's.
bool MainFieldManager::CheckInServiceCourt(Vec3 pos, int racketNo, ServePosType servePosType, float size) const {
    const Vec3 at = FromNet(pos), court = ServiceCourtSize();
    const float margin = LineMargin(size);
    const float half = Outward(racketNo) * (servePosType == ServePosType::RIGHT ? 1 : -1);
    return CheckRange(-at.z * Outward(racketNo), 0.f, court.z + margin) &&
           CheckRange(at.x * half, -margin, court.x / 2 + margin);
}

bool MainFieldManager::CheckNetPlay(Vec3 pos, int racketNo) const {
    return deskScript->IsNearNet(pos, racketNo);
}

bool MainFieldManager::CheckCanService(Vec3 localPos, ServePosType servePosType) const {
    const float half = CourtSize().x / 2;
    if (servePosType == ServePosType::RIGHT) return CheckRange(localPos.x, 0.f, half, false);
    return servePosType == ServePosType::LEFT && CheckRange(localPos.x, -half, 0.f, false);
}

bool MainFieldManager::CheckInDesk(Vec3 pos) const {
    return deskScript->IsOverDesk(pos);
}

float MainFieldManager::NetTopPos() const {
    return net->node.Position().y + (net->center.y + net->size.y / 2) * net->node.LocalScale().y;
}

Vec3 MainFieldManager::GetServeTargetPos(int racketNo, Vec3 /*ballPos*/, ServePosType posType, Vec3 shotDir) const {
    return ServeTarget(*deskScript->ServiceCourtSize()[0], racketNo, posType, shotDir, CAC::Ball()->BallSize());
}

void MainFieldManager::ChangeServeCourtColor() {
    const auto server = CAC::MRM()->ServeRacket();
    const ServePosType side = server->GetServePosType();
    if (!server->IsServe() || (side != ServePosType::RIGHT && side != ServePosType::LEFT)) return;

    for (size_t i = side == ServePosType::RIGHT ? 0 : 1; i < serveCourt.size(); i += 2) {
        Tween::ColorTo(serveCourt[i]->node, {ALPHA = SERVE_COURT_COLOR_ALPHA, TIME = SERVE_COURT_CHANGE_COLOR_TIME,
                                             EASE_TYPE = Ease::easeInOutQuad, LOOP_TYPE = LoopType::pingPong});
    }
}

void MainFieldManager::StopChengeServeCourtColor() {
    for (const auto& highlight : serveCourt) {
        Tween::Stop(highlight->node);
        highlight->SetAlpha(0);
    }
}

void MainFieldManager::ShowForecastDropPosMark(bool show) {
    const auto [mark, ring] = forecastDropPosMark;
    if (!mark || !ring) return;
    mark->node.SetActive(show);
    if (!show) return;

    const auto ball = CAC::Ball();
    const Vec3 dropPos = ball->ForecastDropPos();
    mark->node.SetPosition({dropPos.x, mark->node.Position().y, dropPos.z});
    const float height = ball->node.LocalPosition().y - SurfaceLocalPos().y;
    mark->SetScale(1 + 1.5f * std::min(height / 6, 1.f));
    mark->SetColorA(forecastDropPosMarkDefAlpha);

    // The ring takes the colour of the court it is in, or else of the side that hit the shuttle out.
    const bool isGreen = CheckInCourt(dropPos, 0) || (!CheckInCourt(dropPos, 1) && receivedRacket->RacketNo() == 0);
    ring->SetColor(isGreen ? ColorPalet::green : ColorPalet::red);
    ring->node.Rotate({0, 0, -MARK_RING_TURN_SPEED * Time::Delta()});
}

}  // namespace brisken
