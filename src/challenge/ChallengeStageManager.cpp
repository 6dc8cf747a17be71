/*
 * Builds the selected stage and the net on the field, answers court and serve questions from the
 * desk's colliders, and runs the serve machine. Init stores the camera's rest pose first, because
 * the camera code measures from it, and then creates the stage and the net. UpdateMethod drives
 * the camera and the drop mark during play and needs the player manager and its ball to exist. A
 * machine serve goes through StartingServeMachine into ServeRoutine, which share the drawn machine
 * index.
 */
#include "challenge/ChallengeStageManager.h"

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeRacket.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/ServeMachine.h"
#include "data/ColorPalet.h"
#include "data/GameSaveData.h"
#include "data/ResourceName.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/CalcManager.h"
#include "frame/widgets/UiSpriteController.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

constexpr float SERVE_SIDEWAYS_LIMIT = 30;  // degrees of swing that aim at the service court's edge

}  // namespace

// The field is created before the scene's root builds the stage, so there may be no machine to draw yet.
void ChallengeStageManager::OnCreate() {
    DrawServeMachine();
}

void ChallengeStageManager::DrawServeMachine() {
    // Without a stage or machines the index stays 0 and nothing is drawn; GetStartingServeMachine
    // checks the index against the list when it is used.
    const int count = challengeStage ? static_cast<int>(challengeStage->serveMachineList.size()) : 0;
    serveMachineNo = count > 0 ? Random::Range(0, count) : 0;
}

void ChallengeStageManager::Init() {
    // The rest pose has to be stored before the camera is pulled back below, or the pull-back
    // would become part of the default that the camera bounds build on.
    cameraLocalPosDef = cameraAnchor.LocalPosition();
    cameraLocalRotDef = cameraAnchor.Euler();
    if (ChallengePlayerManager::Exists()) {
        const Ref<ChallengeRacket> player = ChallengePlayerManager::Instance()->GetRacket(0);
        // The depth between the camera and the player's racket, also taken before the pull-back;
        // the camera later adds it to the racket's position to stay behind it.
        if (player) cameraRacketDistance = cameraAnchor.Position().z - player->node.Position().z;
    }
    cameraAnchor.SetLocalPosition({cameraLocalPosDef.x, cameraLocalPosDef.y, cameraLocalPosDef.z - 0.75f});
    CreateStage();
    CreateNet(0);
    // The mark's alpha is kept so that ShowForecastDropPosMark can restore it each time it shows
    // the mark.
    if (forecastDropPosMark[0]) forecastDropPosMarkDefAlpha = forecastDropPosMark[0]->ColorA();
    ShowForecastDropPosMark(false);
}

int ChallengeStageManager::SelectedAreaNo() {
    const int area = GameSaveData::GetSelectChallengeAreaNo();
    if (!ChallengeStageData::Exists()) return 0;
    return area >= 0 && area < ChallengeStageData::Instance()->GetAreaNum() ? area : 0;
}

int ChallengeStageManager::SelectedStageNo() {
    const int stage = GameSaveData::GetSelectChallengeStageNo();
    if (!ChallengeStageData::Exists()) return 0;
    // Checked against the area after its fallback. With 3 areas, a saved area 9 becomes 0, and a
    // saved stage 2 then stays only if area 0 has more than 2 stages.
    return stage >= 0 && stage < ChallengeStageData::Instance()->GetStageNum(SelectedAreaNo()) ? stage : 0;
}

// Leaves the stage empty when there is no template or the template builds no stage. A stage of the catalogue is named
// after the last part of its resource name, which is how its developer capture is named.
void ChallengeStageManager::CreateStage() {
    // A template set by hand wins over the catalogue. The name stays empty then, so the stage's
    // node is not renamed below.
    Template build = stageTemplate;
    std::string name;
    if (!build && ChallengeStageData::Exists()) {
        name = ChallengeStageData::Instance()->GetStageResourceName(SelectedAreaNo(), SelectedStageNo());
        if (!name.empty()) build = Templates::Find(name);
        if (!build) Log::Info("no stage template: " + name);
    }
    if (!build) return;

    const Node root = Instantiate(build, stageCreateAnchor.Position(), {}, stageCreateAnchor);
    challengeStage = root ? root.GetInChildren<ChallengeStage>(true) : Ref<ChallengeStage>();
    if (!challengeStage) {
        root.Destroy();
    } else if (!name.empty()) {
        // "Stage/Area0/Foo" becomes "Foo".
        challengeStage->node.SetName(name.substr(name.rfind('/') + 1));
    }
    // OnCreate may have drawn before there was a stage, so the draw is repeated now that the
    // machine list is known.
    DrawServeMachine();
}

void ChallengeStageManager::CreateNet(int _no) {
    const Node net =
        Instantiate(ResourceName::NET + std::to_string(_no), deskSurfaceAnchor.Position(), {}, deskSurfaceAnchor);
    // If the net's template builds nothing, netObj keeps what it had.
    if (net) netObj = net.GetInChildren<BoxCollider>(true);
}

void ChallengeStageManager::UpdateMethod() {
    // Position goes before rotation, because the pitch is worked out from where the camera now
    // stands.
    UpdateCameraPos(false);
    UpdateCameraRot(false);
    const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
    ShowForecastDropPosMark(ball->IsShowForecastDropPosMark());
    // Counts down without a floor, so its readers test for zero or less.
    cameraModeChangeInterval -= Time::Delta();
}

void ChallengeStageManager::ShowForecastDropPosMark(bool _show) {
    const auto& [mark, ring] = forecastDropPosMark;
    if (!mark || !ring) return;
    mark->node.SetActive(_show);
    // Hiding ends before the ball is fetched, so Init can hide the mark without a player manager.
    if (!_show) return;

    const Ref<ChallengeBall> ball = ChallengePlayerManager::Instance()->GetBall();
    const Vec3 drop = ball->ForecastDropPos();
    // Follows the drop point in x and z only; the mark keeps its own height.
    mark->node.SetPosition({drop.x, mark->node.Position().y, drop.z});
    const float height = ball->node.LocalPosition().y - deskSurfaceAnchor.LocalPosition().y;
    // The higher the shuttle, the larger the mark, up to a height of 6: at 3 the scale is 0.5 *
    // 1.5 + 1 = 1.75, and from 6 upwards it stays at 2.5.
    const float scale = std::min(height / 6, 1.f) * 1.5f + 1;
    mark->SetScale(scale);
    ring->node.Rotate({0, 0, -forecastDropPosMarkRotSpeed * Time::Delta()});
    ring->SetColor(ColorPalet::green);
    mark->SetColorA(forecastDropPosMarkDefAlpha);
}

Ref<ChallengeObj> ChallengeStageManager::GetObj(Node _obj) const {
    return challengeStage ? challengeStage->GetObj(_obj) : Ref<ChallengeObj>();
}

bool ChallengeStageManager::IsAllObjStop() const {
    // Without a stage there is nothing to wait for, so the answer is true. The type checks below
    // answer false in that case.
    return !challengeStage || challengeStage->IsAllObjStop();
}

bool ChallengeStageManager::IsAllObjStopOrDrop() const {
    return !challengeStage || challengeStage->IsAllObjStopOrDrop();
}

bool ChallengeStageManager::CheckPlayType(ChallengeData::PlayType _type) const {
    return challengeStage && challengeStage->playType == _type;
}

bool ChallengeStageManager::CheckClearType(ChallengeData::ClearType _type) const {
    return challengeStage && challengeStage->clearType == _type;
}

bool ChallengeStageManager::CheckServeType(ChallengeData::ServeType _type) const {
    return challengeStage && challengeStage->serveType == _type;
}

Node ChallengeStageManager::NetObj() const {
    return netObj ? netObj->node : Node();
}

Vec3 ChallengeStageManager::WorldPosDesk() const {
    return desk->DeskColList()[0]->node.Position();
}

float ChallengeStageManager::NetTopPos() const {
    const Node net = netObj->node;
    const float scaleY = net.LocalScale().y;
    // The collider's centre and half its height, both scaled, on top of the node's height: at y 1
    // with scale 2, centre 0.5 and size 1, the top is 1 + 1 + 1 = 3. Needs a net, unlike NetObj,
    // which answers with an empty node.
    return net.Position().y + netObj->center.y * scaleY + netObj->size.y * scaleY * 0.5f;
}

bool ChallengeStageManager::CheckInCourt(Vec3 _pos, int _dNo, float _size) const {
    // A negative size, as the default -1, means the ball's own size; 0 is taken as a real size.
    const float size = _size < 0 ? ChallengePlayerManager::Instance()->GetBall()->BallSize() : _size;
    return desk->IsInCourt(_pos, _dNo, DeskScript::LineMargin(size));
}

bool ChallengeStageManager::CheckNetPlay(Vec3 _pos, int _racketNo) const {
    return desk->IsNearNet(_pos, _racketNo);
}

bool ChallengeStageManager::CheckCanService(Vec3 _localPos, Racket::ServePosType _servePosType) const {
    // Both bounds are strict. On a court 6 wide, x = 2 serves from the right and x = -2 from the
    // left, while x = 0 is allowed only with FULL and x = 3 with none.
    const float half = desk->CourtSize()[0]->size.x / 2, x = _localPos.x;
    switch (_servePosType) {
        case Racket::ServePosType::RIGHT: return 0 < x && x < half;
        case Racket::ServePosType::LEFT: return -half < x && x < 0;
        case Racket::ServePosType::FULL: return -half < x && x < half;
        default: return false;
    }
}

bool ChallengeStageManager::CheckInDesk(Vec3 pos) const {
    const auto extent = [](const Ref<BoxCollider>& box) { return box->size * box->node.LocalScale(); };
    const Vec3 surface = SurfacePos(), front = extent(desk->DeskColList()[0]);
    float depth = 0;
    // The desk may consist of several boxes along its depth, so their scaled depths are added up,
    // while the width comes from the first box alone. The total is laid evenly around the surface
    // anchor.
    for (const Ref<BoxCollider>& box : desk->DeskColList()) depth += extent(box).z;
    return std::abs(pos.x - surface.x) <= front.x / 2 && std::abs(pos.z - surface.z) <= depth / 2;
}

// Straight ahead of the racket, to the back of the service court; a sideways swing moves it up to half the width.
Vec3 ChallengeStageManager::GetServeTargetPos(int _racketNo, Vec3 _racketPos, Racket::ServePosType /*_posType*/,
                                              Vec3 _shotDir) const {
    const float forward = ChallengePlayerManager::Instance()->GetRacket(_racketNo)->ForwardZ();
    // Multiplying by the racket's forward direction makes the heading relative to the way the
    // racket faces. A heading of 15 degrees shifts the target by half of service.x / 2, and
    // anything beyond 30 gives no more than the full half width.
    const float heading = math::Clamp(CalcManager::Rot(_shotDir * forward, CalcManager::AXIS::Y, true),
                                      -SERVE_SIDEWAYS_LIMIT, SERVE_SIDEWAYS_LIMIT);
    const Vec3 service = desk->ServiceCourtSize()[0]->size;
    const float ballSize = ChallengePlayerManager::Instance()->GetBall()->BallSize();
    const float k = _racketNo == 0 ? 1 : -1;
    // The depth stops 1.5 ball sizes short of the service court's length; k turns the direction
    // round for the other racket.
    return {_racketPos.x + heading / SERVE_SIDEWAYS_LIMIT * service.x / 2, _racketPos.y,
            _racketPos.z + k * (service.z - 1.5f * ballSize)};
}

Ref<ServeMachine> ChallengeStageManager::GetStartingServeMachine() const {
    if (!challengeStage) return {};
    const auto& machines = challengeStage->serveMachineList;
    return serveMachineNo >= 0 && serveMachineNo < std::ssize(machines) ? machines[serveMachineNo]
                                                                        : Ref<ServeMachine>();
}

Vec3 ChallengeStageManager::GetStartingServeMachinePos() const {
    const Ref<ServeMachine> machine = GetStartingServeMachine();
    // Gives the zero vector when there is no machine, which a caller cannot tell from a machine at
    // the origin.
    return machine ? machine->node.Position() : Vec3();
}

void ChallengeStageManager::StartingServeMachine(Ref<ChallengeRacket> _racket, Ref<ChallengeBall> _ball) {
    const Ref<ServeMachine> machine = GetStartingServeMachine();
    if (!machine) {
        Log::Info("no serve machine on the stage");
        return;
    }
    // The shot is prepared before the delay, so the machine's data is ready while ServeRoutine
    // waits.
    machine->SettingShotData();
    StartRoutine(ServeRoutine(_racket, _ball));
}

Routine ChallengeStageManager::ServeRoutine(Ref<ChallengeRacket> _racket, Ref<ChallengeBall> _ball) {
    co_await Seconds(0.75f);
    // Remembered before the new draw, to tell whether the serve passes to another machine, whose
    // shot is not prepared yet.
    const Ref<ServeMachine> prepared = GetStartingServeMachine();
    DrawServeMachine();
    const Ref<ServeMachine> machine = GetStartingServeMachine();
    // Without a machine after the draw the routine ends here, and the ball is left untouched.
    if (!machine) co_return;
    // Each serve aims with a slot and an angle drawn for the machine that fires it.
    if (machine != prepared) machine->SettingShotData();
    // Standby at the machine takes effect one frame before the ball is activated and shot.
    _ball->STATE_STANDBY(machine->node.Position(), true);
    co_await NextFrame();

    _ball->BallInvisible(false, false);
    _ball->node.SetActive(true);
    _ball->SetRacketHit(1, 0, true);
    const Vec3 target = machine->SelectTargetPos();
    const Vec3 velocity = machine->SeekServeVec(target, _ball->Rigid());
    // The shot has to come before the landing is worked out, since the prediction reads the ball's
    // body.
    _racket->ShotServeMachin(velocity, false);
    // The machine's launch does not come down on its aiming point: the mark shows where the shuttle will.
    const Vec3 landing = CalcManager::FlyDownTo(*_ball->Rigid(), target.y + _ball->BallSize() / 2);
    // The mark takes x and z from the prediction but its height from the aiming point, as the
    // prediction stops half a ball size above it.
    _ball->SetForecastDropPos({landing.x, target.y, landing.z});
    _ball->ChangeTrailColor(1);
}

}  // namespace brisken
