// Two hardback books stand slantwise at the sides of the far court, their covers turned in, and a glue stick stands
// before each. Only a shuttle that has come off a book may topple a stick: a stick that falls before a book is hit
// fails the stage. Topple both.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ObjContactSound.h"
#include "challenge/Stage_ReclectFallGlueStick.h"
#include "challenge/templates/stages/Area2Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area2 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr float BOOK_X = 0.95f, BOOK_Z = 1.85f;
constexpr float BOOK_YAW = 40;  // the covers face the player and the middle
constexpr Vec3 BOOK_SIZE{0.8f, 0.9f, 0.14f};
constexpr float BOOK_BOUNCE = 1;
constexpr float BOARD = 0.015f;  // of the covers
constexpr float STICK_X = 0.45f, STICK_Z = 1.9f;
constexpr float STICK_SCALE = 1.5f, STICK_MASS = 0.25f;
constexpr uint32_t COVER = 0x4F7FD8;

// The covers and spine alone, painted white, so that the material's colour is theirs.
stages::Model Covers() {
    Model covers;
    for (float side : BOTH_SIDES) {
        Model book;
        book.SoftBox({BOOK_SIZE.x, BOOK_SIZE.y, BOARD}, 0.01f, WHITE, {0, 0, -BOOK_SIZE.z / 2 + BOARD / 2});
        book.SoftBox({BOOK_SIZE.x, BOOK_SIZE.y, BOARD}, 0.01f, WHITE, {0, 0, BOOK_SIZE.z / 2 - BOARD / 2});
        book.Box({2 * BOARD, BOOK_SIZE.y, BOOK_SIZE.z}, WHITE, {-side * (BOOK_SIZE.x / 2 - BOARD), 0, 0});
        covers.Put(book, {side * BOOK_X, 0, BOOK_Z}, side * BOOK_YAW);
    }
    return covers;
}

stages::Model Pages() {
    Model pages;
    for (float side : BOTH_SIDES) {
        Model book;
        book.Box({BOOK_SIZE.x - 4 * BOARD, BOOK_SIZE.y - 0.03f, BOOK_SIZE.z - 2 * BOARD}, PAPER,
                 {side * BOARD, 0.015f, 0});
        book.Panel({0.46f, 0.22f}, PAPER, {0, 0.5f, -BOOK_SIZE.z / 2 - 0.003f});
        book.Panel({0.3f, 0.04f}, INK, {0, 0.36f, -BOOK_SIZE.z / 2 - 0.003f});
        pages.Put(book, {side * BOOK_X, 0, BOOK_Z}, side * BOOK_YAW);
    }
    return pages;
}

}  // namespace

void BuildWallBounce(Node root) {
    const auto stage = area1::AddStage(
        root, {.play = ChallengeData::PlayType::STOCK,
               .clear = ChallengeData::ClearType::TARGET_FALL,
               .serve = ChallengeData::ServeType::MYSELF,
               .stock = 5,
               .clearNeed = 2,
               .racketNo = 5,
               .racketColor = 1,
               .stopTimeLimit = 2,
               .conditions = "５球で、本ではね返した球を当てて\nのりを２本たおそう！\nのりに先に当てたら失敗"});
    // One body for both books, so that a hit on either reaches the one zone.
    const Node books = stage->node.AddChild("Books", {0, SURFACE_HEIGHT, 0});
    books.SetTag(GameDataParams::TAG_OBJECT);
    books.SetLayer(GameDataParams::LAYER_OBJECT);
    const auto body = books.Add<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    for (float side : BOTH_SIDES) {
        const Node book = books.AddChild("Book", {side * BOOK_X, BOOK_SIZE.y / 2, BOOK_Z});
        book.SetLocalEuler({0, side * BOOK_YAW, 0});
        book.Add<BoxCollider>(BOOK_SIZE)->bounciness = BOOK_BOUNCE;
    }
    const auto covers = AddMesh(books, Share(Covers()), StationeryMaterial());
    covers->material.color = Color::Hex(COVER);
    AddMesh(books, Share(Pages()), StationeryMaterial());
    books.Add<ObjContactSound>()->objType = ObjContactSound::ObjType::HEAVY;
    const auto wall = books.Add<ChallengeHitCheck>();
    wall->IS_MOMENT = wall->IS_BALL_CHECK = true;
    wall->IS_ONCE_ONLY_AT_STOCK = wall->IS_RESET_ONE_STOCK = true;
    wall->IS_HIT_CHANGE_COLOR = true;
    wall->CHANGE_COLOR = Color::Hex(YELLOW);
    wall->changeMatColorObj = covers;
    wall->isPlaySe = true;
    wall->seIndex = Se::PANEL_HIT;

    const auto script = stage->node.Add<Stage_ReclectFallGlueStick>();
    script->wall = wall;
    for (float side : BOTH_SIDES) {
        const auto stick = area1::AddThing(stage, {.name = "GlueStick",
                                                   .model = GlueStick(side < 0 ? ORANGE : PURPLE, STICK_SCALE),
                                                   .at = {side * STICK_X, SURFACE_HEIGHT, STICK_Z},
                                                   .mass = STICK_MASS,
                                                   .shape = area1::Shape::ROUND,
                                                   .sound = ObjContactSound::ObjType::PLASTIC});
        script->glueStick.push_back(stick);
    }
}

}  // namespace brisken::area2
