/*
 * Shows a randomly drawn racket and makes it hop. CreateRacket replaces the last model, sizes and
 * places the new one by its table row and gives it a collider and a rigid body. Jump pushes that
 * body, so CreateRacket has to come first, and jumpWaitFlg turns further jumps away until the wait
 * is over.
 */
#include "gacha/GachaRacketObj.h"

#include "data/GameDataParams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

constexpr int JUMP_MIN = 4, JUMP_MAX = 6;

}  // namespace

bool GachaRacketObj::IsShowable(int racketNo) {
    // A racket listed in the unlock table is left out, whatever number it needs.
    return racketNo >= 0 && racketNo < GameDataParams::GetRacketNum() &&
           !GameDataParams::RACKET_UNLOCK_NEED_NUM.contains(racketNo);
}

int GachaRacketObj::DrawRacketNo(RandomStream& random) {
    int no = 0;
    // Drawing again gives each showable racket the same chance. At least one must be showable, or
    // the loop would not end.
    do {
        no = random.Range(0, GameDataParams::GetRacketNum());
    } while (!IsShowable(no));
    return no;
}

void GachaRacketObj::CreateRacket() {
    objModel.Destroy();
    const int no = DrawRacketNo(Random::Cosmetic());

    objModel = RacketListManager::Instance()->InstantiateObj(no, {}, {}, node);
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
    const Ref<RacketScript> racket = objModel.Get<RacketScript>();
    objModel.SetLocalScale(Vec3(row.showSizeCorr));
    // The table's display offsets are in the racket list's units, where a model stands RacketSelectSizeStd tall.
    const Vec3 offset = row.buttonOffset / GameDataParams::RacketSelectSizeStd;
    objModel.SetLocalPosition(math::FORWARD * (racket->Length() * 0.5f) + offset);
    objModel.SetLocalEuler(row.eulerAngles);

    const Bounds bounds = objModel.Get<MeshRenderer>()->LocalBounds();
    // The box takes the mesh's local bounds, so it follows the model's scale and rotation without
    // further sums.
    objModel.Add<BoxCollider>(bounds.size, bounds.center);
    Rigid = objModel.Add<RigidBody>();
    // With x and z held, the racket goes straight up and comes down on its place, while the torque
    // can still turn it.
    Rigid->constraints = RigidBody::FREEZE_POSITION_X | RigidBody::FREEZE_POSITION_Z;
}

void GachaRacketObj::Jump() {
    if (jumpWaitFlg) return;
    if (!Rigid) return Log::Warning("GachaRacketObj: no racket to jump");
    StartRoutine(JumpRoutine());
}

Routine GachaRacketObj::JumpRoutine() {
    // Set before the push, so that a second call to Jump during the wait adds no further force.
    jumpWaitFlg = true;
    RandomStream& random = Random::Cosmetic();
    // The upper end of an integer range is left out, hence the + 1: the push is 4, 5 or 6.
    Rigid->AddForce(math::UP * static_cast<float>(random.Range(JUMP_MIN, JUMP_MAX + 1)), ForceMode::Impulse);
    const Vec3 torque{random.Range(-TORQUE_MAX, TORQUE_MAX), random.Range(-TORQUE_MAX, TORQUE_MAX),
                      random.Range(-TORQUE_MAX, TORQUE_MAX)};
    // About the model's own axes.
    Rigid->AddTorque(objModel.Rotation() * torque, ForceMode::Impulse);
    co_await Seconds(JUMP_WAIT);
    jumpWaitFlg = false;
}

}  // namespace brisken
