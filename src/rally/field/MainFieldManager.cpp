/*
 * Builds the field from a stage number, judges where points lie and runs the field's frame.
 * CreateField makes the stage first, because the stage script decides the desk type, the net, the
 * floor and the court picture. Init needs the rackets to exist and the rig to stand in its rest
 * pose. Each update settles whose shot it is before moving the camera, which reads that choice.
 */
#include "rally/field/MainFieldManager.h"

#include "data/ResourceName.h"
#include "engine/ui/Sprite.h"
#include "frame/CalcManager.h"
#include "rally/CAC.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/field/DeskScript.h"
#include "rally/field/LandingMark.h"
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

float LineMargin(float size) {
    // A size of 0 is kept as it is and gives no margin at all.
    return DeskScript::LineMargin(size < 0 ? CAC::Ball()->BallSize() : size);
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
    // Switched off first, so the old object is already out of play when its replacement is made in
    // the same call.
    node.SetActive(false);
    node.Destroy();
}

}  // namespace

void MainFieldManager::Init() {
    const auto& rackets = CAC::MRM()->ArrayRacket();
    receivedRacket = rackets[MainRacketManager::MAIN_PLAYER_RACKET_NO];
    cameraLocalPosDef = cameraAnchor.LocalPosition();
    cameraLocalRotDef = cameraAnchor.Euler();
    // A signed gap along z in the world, which AimCameraAtRally adds back to the racket's depth.
    cameraRacketDistance = cameraAnchor.Position().z - receivedRacket->node.Position().z;
}

void MainFieldManager::OnUpdate() {
    const auto& rackets = CAC::MRM()->ArrayRacket();
    // Racket 1 is chosen only when racket 0 can receive and racket 1 cannot. If both or neither
    // can, it is racket 0.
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
    // A repeated or unknown number keeps the present stage, yet the steps below still run and draw
    // new doodles and props. The first number must be in range, as there is no stage to keep yet.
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
    // Floor and court picture belong to the stage, so they change even when the desk type does
    // not. The model and its accessories are rebuilt only for a new type.
    if (type == deskType) return;

    deskType = type;
    deskScript->CreateDesk(static_cast<int>(type));
    // Avoids the set used last: after 3 out of five, a step of 1 to 4 wraps round to 4, 0, 1 or 2.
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
    // Picks the sign of x for the target half. Racket 0 serving from the right gets -1, so with a
    // court 10 wide and a margin of 0.1 the shuttle may land from x = -5.1 to 0.1, at positive z.
    // The margin also widens the centre line, but not the net.
    const float half = Outward(racketNo) * (servePosType == ServePosType::RIGHT ? 1 : -1);
    return CheckRange(-at.z * Outward(racketNo), 0.f, court.z + margin) &&
           CheckRange(at.x * half, -margin, court.x / 2 + margin);
}

bool MainFieldManager::CheckNetPlay(Vec3 pos, int racketNo) const {
    return deskScript->IsNearNet(pos, racketNo);
}

// Right means positive x whichever racket asks, so localPos must come in a frame where that holds.
// A type that is neither right nor left gets false.
bool MainFieldManager::CheckCanService(Vec3 localPos, ServePosType servePosType) const {
    const float half = CourtSize().x / 2;
    if (servePosType == ServePosType::RIGHT) return CheckRange(localPos.x, 0.f, half, false);
    return servePosType == ServePosType::LEFT && CheckRange(localPos.x, -half, 0.f, false);
}

bool MainFieldManager::CheckInDesk(Vec3 pos) const {
    return deskScript->IsOverDesk(pos);
}

float MainFieldManager::NetTopPos() const {
    // The box's centre and size are unscaled. With the node at 1, centre 0.5, height 1 and scale
    // 2, the top is at 3.
    return net->node.Position().y + (net->center.y + net->size.y / 2) * net->node.LocalScale().y;
}

Vec3 MainFieldManager::GetServeTargetPos(int racketNo, Vec3 /*ballPos*/, ServePosType posType, Vec3 shotDir) const {
    return ServeTarget(*deskScript->ServiceCourtSize()[0], racketNo, posType, shotDir, CAC::Ball()->BallSize());
}

void MainFieldManager::ChangeServeCourtColor() {
    PulseServeHighlights(serveCourt, *CAC::MRM()->ServeRacket());
}

void MainFieldManager::StopChengeServeCourtColor() {
    StopServeHighlights(serveCourt);
}

void MainFieldManager::ShowForecastDropPosMark(bool show) {
    if (!forecastDropPosMark) return;
    if (!show) return forecastDropPosMark->Hide();
    // receivedRacket stands for the hitter here, so Init or OnUpdate must have set it.
    forecastDropPosMark->Follow(*CAC::Ball(), *deskScript, receivedRacket->RacketNo());
}

}  // namespace brisken
