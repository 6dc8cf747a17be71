// The machine serves from behind the far court, and a target rides a rail across it, keeping level with the player's
// racket until the racket first strikes: after that it stays put. Return three of the five serves onto it.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_Returned.h"
#include "challenge/templates/stages/Area3Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area3 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

// Far above and behind the target at z 2.05, so the serves pass over it on their way to the
// player's half.
constexpr Vec3 MACHINE_AT{0, 8.4f, 3.5f};
constexpr float RAIL_Z = 2.05f, RAIL_LENGTH = 3.8f;
// Here x runs across the court and y along it: the board is 0.5 wide but 2.2 deep, which makes a
// return's direction matter far more than its length.
constexpr Vec2 TARGET_SIZE{0.5f, 2.2f};
// Much taller than the 0.04 board, so a shuttle meets the zone in the air just above it.
constexpr float ZONE_HEIGHT = 0.3f;

// The bars lie at z -0.12 and 0.12, the same offsets as the target's wheels; move one pair and the
// other must follow.
stages::Model Rail() {
    return Model()
        .Box({RAIL_LENGTH, 0.03f, 0.1f}, STEEL, {0, 0, -0.12f})
        .Box({RAIL_LENGTH, 0.03f, 0.1f}, STEEL, {0, 0, 0.12f});
}

// A long board riding the rail on four wheels, striped toward its ends, with a bullseye in its middle.
stages::Model Target() {
    Model target{.sides = 20};
    target.SoftBox({TARGET_SIZE.x, 0.04f, TARGET_SIZE.y}, 0.02f, YELLOW);
    for (float end : BOTH_SIDES) {
        for (int i = 0; i < 3; ++i) {
            // Counted inward from each end: 1.1 - 0.12 puts the stripes at 0.98, 0.78 and 0.58
            // from the middle, clear of the bullseye.
            const float z = end * (TARGET_SIZE.y / 2 - 0.12f - 0.2f * static_cast<float>(i));
            target.Patch({TARGET_SIZE.x - 0.08f, 0.08f}, RED, {0, 0.042f, z});
        }
        for (float side : BOTH_SIDES) {
            target.Post(0.04f, 0.03f, CHARCOAL, {side * 0.16f, -0.03f, end * 0.12f}, {0, 0, 90});
        }
    }
    const float rings[] = {0.24f, 0.17f, 0.1f, 0.04f};
    for (int i = 0; i < 4; ++i) {
        // Each smaller spot lies 0.001 above the last, from 0.043 to 0.046, so that no two share a
        // plane and flicker; even ones are red, odd ones white.
        target.Spot({rings[i], rings[i]}, i % 2 == 0 ? RED : WHITE, {0, 0.043f + 0.001f * static_cast<float>(i), 0});
    }
    return target;
}

}  // namespace

void BuildFollowingTarget(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::CONTACT_CHECK,
                                              .serve = ChallengeData::ServeType::MACHINE,
                                              .stock = 5,
                                              .clearNeed = 3,
                                              .racketNo = 20,
                                              .stopTimeLimit = 2.5f,
                                              .conditions = "マシンの球を打ち返して\n５球で的に３回当てよう！\n"
                                                            "的は最初に打つまでついてくるよ"});
    // All four points lie on the desk at negative z, the player's side, in mirrored pairs: the
    // outer two at -2.0, the inner two a little deeper at -2.3.
    area1::AddMachine(stage, MACHINE_AT,
                      {{-0.9f, SURFACE_HEIGHT, -2.0f},
                       {-0.3f, SURFACE_HEIGHT, -2.3f},
                       {0.3f, SURFACE_HEIGHT, -2.3f},
                       {0.9f, SURFACE_HEIGHT, -2.0f}});

    const Node rail = stage->node.AddChild("Rail", {0, SURFACE_HEIGHT, RAIL_Z});
    AddMesh(rail, Share(Rail()), StationeryMaterial());

    // Lifted by the 0.03 height of the rail's bars, so the board rests on them and the wheels hang
    // between.
    const Node target = stage->node.AddChild("Target", {0, SURFACE_HEIGHT + 0.03f, RAIL_Z});
    target.SetTag(GameDataParams::TAG_TARGET);
    // Kinematic, so neither gravity nor a shuttle moves the target off its rail.
    target.Add<RigidBody>()->isKinematic = true;
    // A trigger reports the shuttle without stopping it. Its centre is raised by half its height,
    // so the zone runs from the board's underside up to 0.3.
    target.Add<BoxCollider>(Vec3(TARGET_SIZE.x, ZONE_HEIGHT, TARGET_SIZE.y), Vec3(0, ZONE_HEIGHT / 2, 0))->isTrigger =
        true;
    const auto looks = AddMesh(target, Share(Target()), StationeryMaterial());
    const auto check = target.Add<ChallengeHitCheck>();
    check->IS_MOMENT = check->IS_BALL_CHECK = check->IS_ONCE_ONLY_AT_STOCK = true;
    check->IS_HIT_CHANGE_COLOR = true;
    check->CHANGE_COLOR = Lighter(YELLOW, 0.2f);
    check->changeMatColorObj = looks;
    check->isPlaySe = true;
    check->seIndex = Se::PANEL_HIT;
    // Adding the component does not enter it here; the stage's list is filled by hand, as the
    // clear by contact needs.
    stage->hitCheckList.push_back(check);
    target.Add<Stage_Returned>();
}

}  // namespace brisken::area3
