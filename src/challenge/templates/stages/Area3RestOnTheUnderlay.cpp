// An underlay lies on the far court, and a shuttle stops dead on it while it lies level: bring a shuttle to rest on
// it. A book on its end slides to and fro in front of it and gets in the way of serves that come down there.
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ObjContactSound.h"
#include "challenge/ObjMove.h"
#include "challenge/Stage_PutOnTheUnderlay.h"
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

constexpr Vec2 UNDERLAY_SIZE{0.8f, 0.75f};
constexpr Vec3 UNDERLAY_AT{0.5f, SURFACE_HEIGHT, 2.45f};
constexpr float LEVEL_ANGLE = 10;
constexpr Vec3 BOOK_SIZE{0.6f, 0.5f, 0.12f};
constexpr float BOOK_Z = 1.95f, BOOK_REACH = 1.3f, BOOK_SPEED = 0.6f;

stages::Model StandingBook() {
    return Model()
        .SoftBox(BOOK_SIZE, 0.02f, GREEN)
        .Box({BOOK_SIZE.x - 0.04f, BOOK_SIZE.y - 0.04f, BOOK_SIZE.z + 0.005f}, PAPER, {0, 0.02f, 0.012f})
        .Panel({0.36f, 0.1f}, WHITE, {0, 0.3f, -BOOK_SIZE.z / 2 - 0.004f});
}

// Not one of the watched objects: the underlay's clear waits for those to rest, and this one never does.
void AddSlidingBook(Ref<ChallengeStage> stage) {
    const float y = SURFACE_HEIGHT + BOOK_SIZE.y / 2;
    const Node book = stage->node.AddChild("Book", {-BOOK_REACH, y, BOOK_Z});
    book.SetTag(GameDataParams::TAG_OBJECT);
    book.Add<RigidBody>()->isKinematic = true;
    book.Add<BoxCollider>(BOOK_SIZE);
    AddMesh(book, Share(StandingBook()), StationeryMaterial(), {.at = {0, -BOOK_SIZE.y / 2, 0}});
    book.Add<ObjContactSound>()->objType = ObjContactSound::ObjType::HEAVY;
    const auto slide = book.Add<ObjMove>();
    slide->moveTarget = {stage->node.AddChild("BookLeft", {-BOOK_REACH, y, BOOK_Z}),
                         stage->node.AddChild("BookRight", {BOOK_REACH, y, BOOK_Z})};
    slide->moveTargetNo = 1;
    slide->IS_LOOP = true;
    slide->LOOK_AT_TARGET = false;
    slide->MOVE_SPEED = BOOK_SPEED;
}

}  // namespace

void BuildRestOnTheUnderlay(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::ENEMY_BATTLE,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 3,
                                              .clearNeed = 1,
                                              .racketNo = 11,
                                              .stopTimeLimit = 2,
                                              .conditions = "３球で下じきの上に\nシャトルをのせよう！"});
    const auto underlay = area1::AddThing(stage, {.name = "Underlay",
                                                  .model = Underlay(UNDERLAY_SIZE),
                                                  .at = UNDERLAY_AT,
                                                  .mass = 0.3f,
                                                  .isTarget = false,
                                                  .sound = ObjContactSound::ObjType::PLASTIC});
    const auto script = underlay->node.Add<Stage_PutOnTheUnderlay>();
    script->angle = LEVEL_ANGLE;
    script->underLayRigid = underlay->node.Get<RigidBody>();
    AddSlidingBook(stage);
}

}  // namespace brisken::area3
