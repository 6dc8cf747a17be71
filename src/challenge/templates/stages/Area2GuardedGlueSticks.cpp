// Four glue sticks stand in a row where a serve comes down, and in their middle stands a little toy figure, a sprout
// growing from its round head. Topple all four; a shuttle that touches the figure fails the stage.
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ObjContactSound.h"
#include "challenge/Stage_DontHitWubbetAndDropGlueSticks.h"
#include "challenge/templates/stages/Area2Kit.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area2 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

// The wide gap in the middle is for the figure. Its box reaches 0.243 to each side and a stick is
// about 0.106 in radius, so 0.7 - 0.243 - 0.106 leaves about 0.35 free on either side of it.
constexpr float STICK_X[] = {-1.3f, -0.7f, 0.7f, 1.3f};
constexpr float STICK_Z = 1.9f;
constexpr float STICK_SCALE = 1.2f, STICK_MASS = 1;
constexpr float FALL_POWER = 4;  // radians a second
constexpr Vec3 FIGURE_AT{0, SURFACE_HEIGHT, 1.95f};
constexpr float FIGURE_SCALE = 1.35f;
// Scaled by the same factor as the drawing, so that the box keeps fitting it: before scaling, the
// leaves end at about 0.57, just under the box's 0.58.
constexpr Vec3 FIGURE_SIZE = Vec3(0.36f, 0.58f, 0.32f) * FIGURE_SCALE;
constexpr uint32_t MINT = 0x7ED6C2;

// Our own toy: an egg-shaped body with a sprout on top, stubby feet and pink cheeks, on a round stand.
stages::Model Figure() {
    // Every part below is placed at the unscaled size; the last line enlarges the whole, so
    // FIGURE_SCALE must not be worked into single parts.
    Model figure{.sides = 14};
    figure.Post(0.17f, 0.035f, Darker(MINT, 0.3f));
    // The feet reach down to 0.02, a little into the stand's top at 0.035, so no gap shows beneath
    // them.
    figure.Blob({0.055f, 0.04f, 0.07f}, PAPER, {-0.07f, 0.06f, -0.03f});
    figure.Blob({0.055f, 0.04f, 0.07f}, PAPER, {0.07f, 0.06f, -0.03f});
    figure.Blob({0.17f, 0.21f, 0.15f}, MINT, {0, 0.26f, 0});
    for (float side : BOTH_SIDES) {
        // Tilt and offset both take their sign from the side, which makes the arms mirror each
        // other.
        figure.Blob({0.04f, 0.075f, 0.04f}, MINT, {side * 0.165f, 0.21f, -0.02f}, {0, 0, -side * 30});
        // The body's surface is at about z -0.127 here, so the cheeks at -0.146 stay in front of
        // it, turned to follow its curve.
        figure.Dot({0.024f, 0.016f}, PINK, {side * 0.085f, 0.3f, -0.146f}, {0, -side * 28, 0});
    }
    figure.Blob({0.09f, 0.1f, 0.05f}, PAPER, {0, 0.2f, -0.11f});
    figure.Eyes(0.1f, 0.028f, {0, 0.345f, -0.14f});
    // Starts inside the body, whose top is at 0.47, and ends at 0.53, the height of the leaves'
    // middles.
    figure.Post(0.012f, 0.08f, DARK_WOOD, {0, 0.45f, 0});
    figure.Blob({0.07f, 0.025f, 0.035f}, LEAF, {-0.06f, 0.53f, 0}, {0, 0, 25});
    figure.Blob({0.07f, 0.025f, 0.035f}, LEAF, {0.06f, 0.53f, 0}, {0, 0, -25});
    return Model().Put(figure, {}, 0, FIGURE_SCALE);
}

}  // namespace

void BuildGuardedGlueSticks(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_FALL,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 6,
                                              .clearNeed = 4,
                                              .racketNo = 3,
                                              .racketColor = 1,
                                              .stopTimeLimit = 2,
                                              .conditions = "６球でのりを４本たおそう！\n人形に当てたら失敗"});
    const auto script = stage->node.Add<Stage_DontHitWubbetAndDropGlueSticks>();
    for (int i = 0; i < std::ssize(STICK_X); ++i) {
        const Hittable stick = AddHittable(stage, {.name = "GlueStick",
                                                   .model = GlueStick(Rainbow(i + 2), STICK_SCALE),
                                                   .at = {STICK_X[i], SURFACE_HEIGHT, STICK_Z},
                                                   .mass = STICK_MASS,
                                                   .shape = area1::Shape::ROUND,
                                                   .sound = ObjContactSound::ObjType::PLASTIC});
        // Only a fall power is set, with no push along the desk as the empty cans have.
        script->glueSticks.push_back({.rigid = stick.rigid, .challengeHitCheck = stick.hits, .fallPower = FALL_POWER});
    }

    // Made by hand instead of through AddHittable: it gets no rigid body and is not one of the
    // targets, so it stands as a fixed obstacle.
    const Node figure = stage->node.AddChild("Wubbet", FIGURE_AT);
    figure.SetTag(GameDataParams::TAG_OBJECT);
    // The node is at the figure's base, so the box is raised by half its height.
    figure.Add<BoxCollider>(FIGURE_SIZE, Vec3(0, FIGURE_SIZE.y / 2, 0));
    AddMesh(figure, Share(Figure()), StationeryMaterial());
    const auto ng = figure.Add<ChallengeCheckNg>();
    ng->IS_BALL_CHECK = ng->IS_CONTACT = true;
}

}  // namespace brisken::area2
