#include "challenge/ObjCollision.h"
#include "challenge/templates/stages/Area0Kit.h"

namespace brisken::challenge_templates::area0 {
namespace {

using namespace geometry;

constexpr float CAN_RADIUS = 0.2f, CAN_HEIGHT = 0.42f;
// Hung in the air just past the desk's right edge, where a serve from the court's edge flicked outward passes, so
// that once it falls nothing catches it.
constexpr Vec3 CAN_FOOT = OnDesk(DESK_HALF_SIZE.x / 2 + 0.12f, SERVE_HIT_Z, 0.2f);

stages::Model Can() {
    return stages::Model{.sides = 16}
        .Post(CAN_RADIUS, CAN_HEIGHT, stages::RED)
        .Post(CAN_RADIUS * 0.98f, 0.12f, stages::WHITE, {0, 0.15f, 0})
        .Post(CAN_RADIUS * 0.8f, 0.01f, stages::STEEL, {0, CAN_HEIGHT, 0});
}

}  // namespace

// A can hangs in the air beside the desk, and drops once the shuttle has touched it.
void BuildFloatingCan(Node root) {
    const auto stage =
        AddStage(root, {.clearType = ChallengeData::ClearType::TARGET_DROP,
                        .stockNum = 6,
                        .racketNo = 3,
                        .name = "FloatingCan",
                        .conditions = "机の外に浮かぶカンに\nシャトルを当てて落とそう！\nサーブは6回まで"});
    const auto can = AddProp(stage, "Can", Can(), CAN_FOOT,
                             {.mass = 0.3f, .sound = ObjContactSound::ObjType::HEAVY, .isRound = true});
    const auto body = can->node.Get<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    const auto touched = can->node.Add<ObjCollision>();
    touched->IS_BALL = true;
    const auto release = can->node.Add<ObjRigidGravity>();
    release->IS_USE_GRAVITY = true;
    release->IS_CHECK_OBJCOLLISION = true;
    release->objCollision = touched;
}

}  // namespace brisken::challenge_templates::area0
