// Three hoops stand on posts where a serve comes down, each turned to face the falling shuttle: send a shuttle through
// every one. A hoop closes once it has been flown through, so each counts once.
#include <cmath>

#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_ThroughAllRings.h"
#include "challenge/templates/stages/Area3Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area3 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr float RING_X[] = {-1.1f, 0, 1.1f};
// On the serve's way down, which falls at about 45 degrees there.
constexpr float RING_Z = 1.85f, RING_HEIGHT = 0.5f;
constexpr float RING_TILT = -45;  // its face toward the shuttle coming down from the player's side
constexpr float RADIUS = 0.36f, TUBE = 0.035f;
constexpr int RIM_PIECES = 12;

void AddRing(Ref<ChallengeStage> stage, Stage_ThroughAllRings& script, float x, int index) {
    const Vec3 middle{x, SURFACE_HEIGHT + RING_HEIGHT, RING_Z};
    // Under the hoop's lowest point, on the player's side, out of the way of a shuttle that has flown through.
    const float lean = RADIUS * std::cos(RING_TILT * math::DEG_TO_RAD);
    const float below = RING_HEIGHT - lean;
    const Node post = stage->node.AddChild("RingPost", {x, SURFACE_HEIGHT, RING_Z - lean});
    AddMesh(post, Share(Model{.sides = 8}.Post(0.03f, below + 0.04f, STEEL).Cone(0.1f, 0.08f, 0.03f, CHARCOAL)),
            StationeryMaterial());

    const Node ring = stage->node.AddChild("Ring", middle);
    ring.SetLocalEuler({RING_TILT, 0, 0});
    ring.SetTag(GameDataParams::TAG_OBJECT);
    AddMesh(ring, Share(Model{.sides = 20}.Ring(RADIUS, TUBE, Rainbow(index), {})), StationeryMaterial());
    // The rim is solid in short pieces round the hoop.
    for (int i = 0; i < RIM_PIECES; ++i) {
        const float turn = 360.f * static_cast<float>(i) / RIM_PIECES;
        const Node piece = ring.AddChild("Rim");
        piece.SetLocalEuler({0, turn, 0});
        const float length = 2 * math::PI * RADIUS / RIM_PIECES;
        piece.Add<BoxCollider>(Vec3(length, 2 * TUBE, 2 * TUBE), Vec3(0, 0, RADIUS));
    }

    const Node hole = ring.AddChild("Hole");
    hole.SetTag(GameDataParams::TAG_TARGET);
    const float side = 1.4f * (RADIUS - TUBE);
    const auto zone = hole.Add<BoxCollider>(Vec3(side, 0.04f, side));
    zone->isTrigger = true;
    const auto check = hole.Add<ChallengeHitCheck>();
    check->IS_MOMENT = check->IS_BALL_CHECK = true;
    check->isPlaySe = true;
    check->seIndex = Se::SE_PIANO_DO_UP;
    stage->hitCheckList.push_back(check);
    script.rings.push_back({.challengeHitCheck = check, .hitCheckColliders = {zone}});
}

}  // namespace

void BuildThroughTheRings(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::CONTACT_CHECK,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 5,
                                              .clearNeed = static_cast<int>(std::size(RING_X)),
                                              .racketNo = 14,
                                              .stopTimeLimit = 2,
                                              .conditions = "５球で３つの輪を全部くぐろう！"});
    const auto script = root.Add<Stage_ThroughAllRings>();
    for (int i = 0; i < static_cast<int>(std::size(RING_X)); ++i) AddRing(stage, *script, RING_X[i], i);
}

}  // namespace brisken::area3
