// Three sharpener moles pop up and sink again in holes across the far court, each at its own pace: hit each of them
// while it is up. The stage is lost as soon as the serves left cannot hit the moles still to be hit.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeStage.h"
#include "challenge/DuckMove.h"
#include "challenge/templates/stages/Area4Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area4 {
namespace {

using namespace stages;

constexpr float HOLE_Z = 2.3f;
constexpr Vec3 MOLE_SIZE{0.56f, 0.4f, 0.36f};
constexpr float MOLE_DIVE = DuckMove::FIRST_DROP;  // so that it comes all the way back up
constexpr struct {
    float x;
    float speed;  // units a second, so that each keeps its own time
    uint32_t paint;
} MOLES[] = {
    {-1.1f, 0.7f, GREEN},
    {0, 1.0f, ORANGE},
    {1.1f, 0.85f, PURPLE},
};

// A squeaky toy hammer lying by the holes, only for the looks.
Model Hammer() {
    return Model{.sides = 14}
        .Box({0.08f, 0.08f, 0.8f}, PALE_WOOD, {0, 0.13f, 0.4f})
        .Post(0.17f, 0.5f, PINK, {-0.25f, 0.17f, 0}, TO_THE_RIGHT)
        .Post(0.175f, 0.06f, YELLOW, {-0.25f, 0.17f, 0}, TO_THE_RIGHT)
        .Post(0.175f, 0.06f, YELLOW, {0.19f, 0.17f, 0}, TO_THE_RIGHT);
}

// The body is white, for its material to colour: a mole lights up once hit. The face keeps its own paints.
Model MoleBody() {
    return Model{.sides = 12}.SoftBox(MOLE_SIZE, 0.06f, WHITE);
}

Model MoleFace() {
    const float front = -MOLE_SIZE.z / 2;
    return Model{.sides = 12}
        .Post(0.05f, 0.03f, STEEL, {0, 0.22f, front - 0.03f}, TOWARD_PLAYER)
        .Eyes(0.16f, 0.03f, {0, 0.3f, front - 0.002f})
        .Dot({0.04f, 0.025f}, PINK, {0, 0.12f, front - 0.002f});
}

// The hole's node is where the mole stands up, its middle; the mole is solid only near it. It bobs from its first frame
// on, while the conditions are read too.
void AddMole(Ref<ChallengeStage> stage, float x, float speed, uint32_t paint) {
    const Node hole = stage->node.AddChild("MoleHole", OnDesk(x, HOLE_Z, MOLE_SIZE.y / 2));
    AddMesh(hole, Share(Model().Spot({0.3f, 0.22f}, CHARCOAL, {0, -MOLE_SIZE.y / 2 + 0.004f, 0})),
            StationeryMaterial());
    const Node mole = hole.AddChild("Mole");
    mole.SetTag(GameDataParams::TAG_TARGET);
    mole.Add<BoxCollider>(MOLE_SIZE);
    const auto looks = AddMesh(mole, Share(MoleBody()), StationeryMaterial(), {.at = {0, -MOLE_SIZE.y / 2, 0}});
    looks->material.color = Color::Hex(paint);
    AddMesh(mole, Share(MoleFace()), StationeryMaterial(), {.at = {0, -MOLE_SIZE.y / 2, 0}});
    const auto bob = mole.Add<DuckMove>();
    bob->speed = speed;
    bob->downY = MOLE_DIVE;
    const auto hit = mole.Add<ChallengeHitCheck>();
    hit->IS_MOMENT = hit->IS_BALL_CHECK = hit->IS_ONLY_ONCE_CHECK = true;
    hit->IS_HIT_CHANGE_COLOR = true;
    hit->CHANGE_COLOR = Color::Hex(YELLOW);
    hit->changeMatColorObj = looks;
    hit->isPlaySe = true;
    hit->seIndex = Se::SE_PIANO_DO_UP;
    stage->hitCheckList.push_back(hit);
}

}  // namespace

void BuildPopUpMoles(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK_AND_LIMIT_TIME,
                                              .clear = ChallengeData::ClearType::CONTACT_CHECK,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 10,
                                              .limitTime = 60,
                                              .clearNeed = 3,
                                              .racketNo = 9,
                                              .stopTimeLimit = 2,
                                              .conditions = "顔を出したモグラに\nシャトルを当てよう！\n"
                                                            "３びきとも当てたらクリア\n１０球・６０秒まで"});
    stage->isFailureStockNotEnough = true;
    for (const auto& mole : MOLES) AddMole(stage, mole.x, mole.speed, mole.paint);
    const Node hammer = stage->node.AddChild("Hammer", OnDesk(0.9f, 3.3f));
    hammer.SetLocalEuler({0, -60, 0});
    AddMesh(hammer, Share(Hammer()), StationeryMaterial());
}

}  // namespace brisken::area4
