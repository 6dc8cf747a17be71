// The area's first stage: the machine serves, and the player returns the shuttle onto a sheet beyond the net while
// an eraser walks across it. Red tape by the net takes the return away from a shuttle that touches it.
#include "challenge/BallOperation.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ObjMove.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr Vec3 MACHINE_AT{0, 8.4f, 3.4f};
constexpr Vec3 SHEET_AT{0, SURFACE_HEIGHT, 2.3f};
constexpr Vec2 SHEET_SIZE{2.8f, 2.0f};
constexpr Vec3 TAPE_AT{0, SURFACE_HEIGHT, -0.45f};
constexpr Vec2 TAPE_SIZE{3.2f, 0.3f};
constexpr float WALKER_Z = 3.45f, WALKER_REACH = 1.3f;

}  // namespace

void BuildMachineRally(Node root) {
    const auto stage = AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                       .clear = ChallengeData::ClearType::CONTACT_CHECK,
                                       .serve = ChallengeData::ServeType::MACHINE,
                                       .stock = 9,
                                       .clearNeed = 2,
                                       .racketNo = 1,
                                       .stopTimeLimit = 2,
                                       .conditions = "マシンの球を打ち返して\n９球で黄色い紙に２回当てよう！"});
    AddMachine(stage, MACHINE_AT, {{-0.7f, SURFACE_HEIGHT, -2.0f}, {0.7f, SURFACE_HEIGHT, -2.0f}});
    AddTargetPatch(stage, "Sheet", SHEET_AT, SHEET_SIZE, YELLOW);

    const Node tape = AddZone(stage, "RedTape", TAPE_AT + Vec3(0, 0.1f, 0), {TAPE_SIZE.x, 0.2f, TAPE_SIZE.y}, false);
    tape.Add<RacketOperation>()->IS_DONT_RECEIVE = true;
    AddDecal(stage->node, "RedTapeLooks", TAPE_AT, TAPE_SIZE, RED);

    // Walks along the sheet's far edge; it only gets in the way.
    const auto walker = AddThing(stage, {.name = "Walker",
                                         .model = Eraser(BLUE),
                                         .at = {-WALKER_REACH, SURFACE_HEIGHT, WALKER_Z},
                                         .yaw = 90,
                                         .mass = 2,
                                         .isTarget = false});
    const auto walk = walker->node.Add<ObjMove>();
    for (float side : BOTH_SIDES) {
        walk->moveTarget.push_back(
            stage->node.AddChild("WalkerTurn", {side * WALKER_REACH, SURFACE_HEIGHT + 0.06f, WALKER_Z}));
    }
    walk->moveTargetNo = 1;
    walk->IS_LOOP = true;
    walk->MOVE_SPEED = 0.4f;
}

}  // namespace brisken::area1
