// Markers lie by the desk's sides where a serve comes down, ready to roll: push two of them off the desk. Over the
// left one hangs a tissue that the shuttle passes through unseen, and a daruma runs from a shuttle that comes near.
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/InvisibleArea.h"
#include "challenge/ObjEscape.h"
#include "challenge/ObjMove.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

// One marker lies on the left and two on the right. The loop in BuildRollingMarkers counts to a
// literal 3, so adding or removing an entry here means changing that bound as well.
constexpr float MARKER_X[] = {-1.55f, 1.2f, 1.55f};
constexpr float MARKER_Z = 2.3f;
constexpr Vec3 TISSUE_AT{-1.5f, SURFACE_HEIGHT + 0.9f, 1.9f};
// Centred on TISSUE_AT, this spans 0.4 to 1.4 above the desk and x from -1.8 to -1.2, which takes
// in the left marker at -1.55. At z 1.9 it hangs nearer the net than that marker's middle at 2.3.
constexpr Vec3 TISSUE_SIZE{0.6f, 1.0f, 0.3f};
constexpr Vec3 DARUMA_AT{0.2f, SURFACE_HEIGHT, 2.3f};

// Modelled up from y 0: the body has a half height of 0.15 and its middle at 0.15, so it rests on
// the desk. The face looks along negative z, toward the player, and ends at -0.13, which leaves
// the eyes at -0.132 just in front of it.
stages::Model Daruma() {
    return Model{.sides = 12}
        .Blob({0.13f, 0.15f, 0.125f}, 0xE83848, {0, 0.15f, 0})
        .Blob({0.085f, 0.07f, 0.05f}, PAPER, {0, 0.2f, -0.08f})
        .Eyes(0.07f, 0.016f, {0, 0.21f, -0.132f});
}

}  // namespace

void BuildRollingMarkers(Node root) {
    const auto stage = AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                       .clear = ChallengeData::ClearType::TARGET_DROP,
                                       .serve = ChallengeData::ServeType::MYSELF,
                                       .stock = 6,
                                       .clearNeed = 2,
                                       .racketNo = 5,
                                       .stopTimeLimit = 3,
                                       .conditions = "６球でころがるペンを２本\n机の横から落とそう！"});
    for (int i = 0; i < 3; ++i) {
        // Laid along the court, so that a push toward the side rolls it.
        AddThing(stage, {.name = "Marker",
                         .model = Marker(0.8f, Rainbow(i + 1)),
                         .at = {MARKER_X[i], SURFACE_HEIGHT, MARKER_Z},
                         .yaw = 90,
                         .mass = 0.1f,
                         .shape = Shape::ROUND,
                         .isLying = true,
                         .sound = ObjContactSound::ObjType::PLASTIC});
    }

    const Node tissue = AddZone(stage, "Tissue", TISSUE_AT, TISSUE_SIZE, false);
    // The node is the middle of the zone while the panel is drawn upward from its lower edge,
    // hence the shift down by half the height, 0.5.
    AddMesh(tissue, Share(Model().Panel({TISSUE_SIZE.x, TISSUE_SIZE.y}, PAPER, {0, 0, 0})),
            {.color = {1, 1, 1, 0.45f}, .blend = Blend::Alpha, .doubleSided = true},
            {.at = {0, -TISSUE_SIZE.y / 2, 0}});
    const auto ghost = tissue.Add<InvisibleArea>();
    ghost->IS_MOMENT = ghost->IS_BALL_CHECK = true;
    ghost->isPlaySe = true;
    ghost->seIndex = Se::SE_PIANO_MI;

    const auto daruma = AddThing(stage, {.name = "Daruma",
                                         .model = Daruma(),
                                         .at = DARUMA_AT,
                                         .mass = 3,
                                         .isTarget = false,
                                         .sound = ObjContactSound::ObjType::HEAVY});
    const auto walk = daruma->node.Add<ObjMove>();
    // Both ends of the walk belong to the stage. As children of the daruma they would travel along
    // with it.
    walk->moveTarget = {stage->node.AddChild("DarumaLeft", {-0.8f, SURFACE_HEIGHT + 0.15f, 2.3f}),
                        stage->node.AddChild("DarumaRight", {0.8f, SURFACE_HEIGHT + 0.15f, 2.3f})};
    walk->IS_LOOP = true;
    walk->MOVE_SPEED = 0.4f;
    // A child of the daruma, so the sphere follows it about; as a trigger it notices a shuttle
    // without deflecting it.
    const Node sensor = daruma->node.AddChild("Sensor");
    sensor.Add<SphereCollider>(0.7f)->isTrigger = true;
    const auto flee = sensor.Add<ObjEscape>();
    // The script sits on the sensor, so it has to be told which node runs. It is handed the walk
    // too, since both act on the same daruma.
    flee->EscapeObject = daruma->node;
    flee->IS_BALL_CHECK = true;
    flee->objMove = walk;
    flee->ESCAPE_SPEED = 1.2f;
}

}  // namespace brisken::area1
