// Empty cans stand in a row where a serve comes down, too heavy for the shuttle alone: each hit that a can feels
// sends it on and over. Topple three of them.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_DropEmptyCans.h"
#include "challenge/templates/stages/Area2Kit.h"
#include "rally/Geometry.h"

namespace brisken::area2 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr float CAN_X[] = {-1.3f, -0.65f, 0, 0.65f, 1.3f};
constexpr float CAN_Z = 2.2f;
constexpr float CAN_MASS = 4, CAN_SCALE = 1.35f;
constexpr float VEL_POWER = 5, FALL_POWER = 0.4f;

}  // namespace

void BuildEmptyCans(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_FALL,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 5,
                                              .clearNeed = 3,
                                              .racketNo = 0,
                                              .racketColor = 1,
                                              .stopTimeLimit = 2,
                                              .conditions = "５球で空きカンを３個たおそう！"});
    // One script on the stage's node serves the whole row, and it has to exist before the loop,
    // which adds an entry to it for each can.
    const auto script = stage->node.Add<Stage_DropEmptyCans>();
    for (int i = 0; i < std::ssize(CAN_X); ++i) {
        // AddHittable rather than area1::AddThing, because the script needs the can's hit counter
        // as well as its body.
        const Hittable can = AddHittable(stage, {.name = "EmptyCan",
                                                 .model = EmptyCan(Rainbow(i), CAN_SCALE),
                                                 .at = {CAN_X[i], SURFACE_HEIGHT, CAN_Z},
                                                 .mass = CAN_MASS,
                                                 .shape = area1::Shape::ROUND,
                                                 .sound = ObjContactSound::ObjType::GLASS});
        // Each entry pairs a can's body with the counter on that same can, so a hit moves the can
        // that felt it. A can left out of this list would still stand in the stage, but this
        // script would have no hold on it.
        script->emptyCans.push_back(
            {.rigid = can.rigid, .challengeHitCheck = can.hits, .velPower = VEL_POWER, .fallPower = FALL_POWER});
    }
}

}  // namespace brisken::area2
