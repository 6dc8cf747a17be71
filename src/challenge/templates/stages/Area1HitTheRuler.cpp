// A ruler slides to and fro across the far court on a named path, a target sheet on it: hit it twice before the time
// is up. A folded card stands behind the court and sends long shots back.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ObjMovePath.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenPath.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr char PATH_NAME[] = "Area1RulerSweep";
// The ruler's trigger box is 0.3 high, so raising its middle by 0.15 puts its underside on the
// desk.
constexpr Vec3 PATH_AT{0, SURFACE_HEIGHT + 0.15f, 2.3f};
constexpr float SWEEP = 1.3f;
constexpr Vec2 RULER_SIZE{0.45f, 1.0f};
constexpr float CARD_Z = 3.7f;

}  // namespace

void BuildHitTheRuler(Node root) {
    const auto stage = AddStage(root, {.play = ChallengeData::PlayType::LIMIT_TIME,
                                       .clear = ChallengeData::ClearType::CONTACT_CHECK,
                                       .serve = ChallengeData::ServeType::MYSELF,
                                       .stock = ChallengeData::ENDLESS_STOCK_NUM,
                                       .limitTime = 15,
                                       .clearNeed = 4,
                                       .racketNo = 3,
                                       .stopTimeLimit = 1.5f,
                                       .conditions = "動く定規に４回当てよう！\n時間は１５秒"});

    const Node pathAnchor = stage->node.AddChild("RulerPath", PATH_AT);
    const auto path = pathAnchor.Add<TweenPath>();
    path->name = PATH_NAME;
    // These are offsets around PATH_AT, which already holds the height, so y stays 0. The middle
    // node bows the sweep 0.25 further from the net.
    path->nodes = {{-SWEEP, 0, 0}, {0, 0, 0.25f}, {SWEEP, 0, 0}};

    // Starts at the path's first node, x = -1.3, so the ruler already stands where its sweep
    // begins.
    const Node ruler = stage->node.AddChild("Ruler", PATH_AT + Vec3(-SWEEP, 0, 0));
    ruler.SetTag(GameDataParams::TAG_TARGET);
    // The zone covers the whole ruler, 0.45 by 1.0, and not just the yellow patch of 0.4 by 0.4.
    // As a trigger it reports the shuttle without stopping it.
    ruler.Add<BoxCollider>(Vec3(RULER_SIZE.x, 0.3f, RULER_SIZE.y))->isTrigger = true;
    Model rulerLooks = Ruler(RULER_SIZE, GLASS);
    rulerLooks.Patch({0.4f, 0.4f}, YELLOW, {0, 0.024f, 0});
    // The node is at the middle of the trigger box, so the looks go down by 0.15 to lie on the
    // desk.
    const auto looks = AddMesh(ruler, Share(rulerLooks), StationeryMaterial(), {.at = {0, -0.15f, 0}});
    const auto check = ruler.Add<ChallengeHitCheck>();
    check->IS_MOMENT = check->IS_BALL_CHECK = check->IS_ONCE_ONLY_AT_STOCK = true;
    check->IS_HIT_CHANGE_COLOR = true;
    check->CHANGE_COLOR = Lighter(YELLOW, 0.2f);
    check->changeMatColorObj = looks;
    check->isPlaySe = true;
    check->seIndex = Se::SE_PIANO_DO_UP;
    stage->hitCheckList.push_back(check);
    const auto slide = ruler.Add<ObjMovePath>();
    slide->movePath = path;
    slide->MOVE_TIME = 3;
    // pingPong sends the ruler back along the same path instead of jumping to the start, and the
    // sine easing slows it at both ends.
    slide->loopType = LoopType::pingPong;
    slide->easeType = Ease::easeInOutSine;

    // The outline is 3.8 wide at the foot and rises to a peak of 1.2 in the middle.
    AddPolygonSolid(stage, "FoldedCard", {0, SURFACE_HEIGHT, CARD_Z},
                    {{-1.9f, 0}, {1.9f, 0}, {1.6f, 0.9f}, {0, 1.2f}, {-1.6f, 0.9f}}, 0.05f, Lighter(PINK, 0.3f));
}

}  // namespace brisken::area1
