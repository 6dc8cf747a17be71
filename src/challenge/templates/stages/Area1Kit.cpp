/*
 * Turns short descriptions into nodes and components under a stage's root. AddStage has to run
 * first, because the other builders hang their nodes under the stage it returns, apart from
 * AddDecal, which takes a plain parent. Things, target patches and machines are also entered in
 * the stage's own lists. Zones, polygon solids and decals are not, so a caller who wants more from
 * them adds components to the node.
 */
#include "challenge/templates/stages/Area1Kit.h"

#include <cmath>
#include <string>

#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageData.h"
#include "challenge/PolygonCollider3d.h"
#include "challenge/ServeMachine.h"
#include "challenge/templates/stages/AreaStages.h"
#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area1 {
namespace {

using namespace stages;

// Three boxes turned by 0, 60 and 120 degrees together fill a regular hexagon.
constexpr int ROUND_FACES = 3;
constexpr float DECAL_LIFT = 0.003f;  // above the desk, so that the court lines do not show through

// In stage order; the catalogue lists the same names.
constexpr StageEntry STAGES[] = {
    {"MachineRally", BuildMachineRally},   {"MarkerDominoes", BuildMarkerDominoes}, {"HitTheRuler", BuildHitTheRuler},
    {"SharpenerMole", BuildSharpenerMole}, {"RollingMarkers", BuildRollingMarkers}, {"EraserCastle", BuildEraserCastle},
};

}  // namespace

void RegisterStages() {
    RegisterAreaStages(1, STAGES);
}

// Every field of Rules is written to the stage, so a rule the caller leaves out takes the default
// from Rules, such as a stock of 3.
Ref<ChallengeStage> AddStage(Node root, const Rules& rules) {
    const auto stage = root.Add<ChallengeStage>();
    stage->playType = rules.play;
    stage->clearType = rules.clear;
    stage->serveType = rules.serve;
    stage->stockNum = rules.stock;
    stage->limitTime = rules.limitTime;
    stage->clearNeedNum = rules.clearNeed;
    stage->racketNo = rules.racketNo;
    stage->racketColor = rules.racketColor;
    stage->stopTimeLimit = rules.stopTimeLimit;
    stage->clearConditions = rules.conditions;
    stage->isCreateCloneBall = rules.isCreateCloneBall;
    return stage;
}

Ref<ChallengeObj> AddThing(Ref<ChallengeStage> stage, const Thing& thing) {
    const Bounds bounds = thing.model.GetBounds();
    // `thing.at` is the middle of the underside while the node sits at the middle of the body,
    // hence the lift by half the height: a tower 0.15 high gets its node 0.075 above `at`.
    const Node obj = stage->node.AddChild(thing.name, thing.at + Vec3(0, bounds.size.y / 2, 0));
    obj.SetLocalEuler({0, thing.yaw, 0});
    obj.SetTag(thing.isTarget ? GameDataParams::TAG_TARGET : GameDataParams::TAG_OBJECT);
    obj.SetLayer(GameDataParams::LAYER_OBJECT);
    obj.Add<RigidBody>()->mass = thing.mass;
    if (thing.shape == Shape::ROUND) {
        const float radius = std::max(bounds.size.x, bounds.size.z) / 2;
        // Lying down, the model's height runs along x, so the lift becomes the radius in place of
        // half the height. `isLying` is read for ROUND only; a BOX ignores it.
        if (thing.isLying) {
            obj.SetLocalPosition(thing.at + Vec3(0, radius, 0));
            obj.SetLocalEuler({0, thing.yaw, 90});
        }
        for (int i = 0; i < ROUND_FACES; ++i) {
            const Node face = obj.AddChild("RoundFace");
            face.SetLocalEuler({0, i * 180.f / ROUND_FACES, 0});
            // With these sides each box has its corners on the circle of the radius. For a radius
            // of 0.1 the box is 0.173 by 0.1, and a corner at (0.087, 0.05) is 0.1 from the
            // middle.
            face.Add<BoxCollider>(Vec3(radius * std::sqrt(3.f), bounds.size.y, radius));
        }
    } else {
        obj.Add<BoxCollider>(bounds.size);
    }
    // Moves the model's centre onto the node's origin, where the colliders are centred, so looks
    // and collider agree wherever the model has its own origin.
    AddMesh(obj, Share(thing.model), StationeryMaterial(), {.at = -bounds.center});
    obj.Add<ObjContactSound>()->objType = thing.sound;
    const auto watched = obj.Add<ChallengeObj>();
    // Things that are not targets enter the list too; only the tag set above tells them apart.
    stage->objList.push_back(watched);
    return watched;
}

Node AddZone(Ref<ChallengeStage> stage, std::string_view name, Vec3 at, Vec3 size, bool isTarget) {
    const Node zone = stage->node.AddChild(name, at);
    zone.SetTag(isTarget ? GameDataParams::TAG_TARGET : GameDataParams::TAG_OBJECT);
    zone.Add<BoxCollider>(size)->isTrigger = true;
    return zone;
}

Ref<ChallengeHitCheck> AddTargetPatch(Ref<ChallengeStage> stage, std::string_view name, Vec3 onDesk, Vec2 size,
                                      Paint paint) {
    constexpr float ZONE_HEIGHT = 0.3f;
    // The zone's middle is 0.15 above the desk, and the paper is moved down by the same amount to
    // lie at desk level plus DECAL_LIFT.
    const Node zone = AddZone(stage, name, onDesk + Vec3(0, ZONE_HEIGHT / 2, 0), {size.x, ZONE_HEIGHT, size.y}, true);
    const Model patch = Model().Patch(size, paint, {0, DECAL_LIFT, 0});
    const auto looks = AddMesh(zone, Share(patch), StationeryMaterial(), {.at = {0, -ZONE_HEIGHT / 2, 0}});
    const auto check = zone.Add<ChallengeHitCheck>();
    check->IS_MOMENT = check->IS_BALL_CHECK = true;
    check->IS_ONCE_ONLY_AT_STOCK = true;
    check->IS_HIT_CHANGE_COLOR = true;
    check->CHANGE_COLOR = Lighter(YELLOW, 0.2f);
    check->changeMatColorObj = looks;
    check->isPlaySe = true;
    check->seIndex = Se::PANEL_HIT;
    stage->hitCheckList.push_back(check);
    return check;
}

void AddMachine(Ref<ChallengeStage> stage, Vec3 at, const std::vector<Vec3>& targets) {
    const Node machine = stage->node.AddChild("ServeMachine", at);
    const auto serve = machine.Add<ServeMachine>();
    // Targets come in field positions but are stored relative to the machine. From a machine at z
    // = 3.4, a target at z = -2 is stored as -5.4.
    for (const Vec3& target : targets) serve->servePos.push_back(target - at);
    const Model looks = Model{.sides = 12}
                            .Box({0.5f, 0.3f, 0.4f}, CHARCOAL, {0, -0.45f, 0})
                            .Post(0.09f, 0.3f, STEEL, {0, -0.15f, 0})
                            .Cone(0.14f, 0.1f, 0.25f, ORANGE, {0, 0.1f, 0}, {-40, 0, 0});
    AddMesh(machine, Share(looks), StationeryMaterial());
    stage->serveMachineList.push_back(serve);
}

// The same outline and depth feed both the collider and the slab that is drawn; keep them in step,
// or the shuttle will bounce off something other than what is seen.
Node AddPolygonSolid(Ref<ChallengeStage> stage, std::string_view name, Vec3 at, const std::vector<Vec2>& outline,
                     float depth, Paint paint) {
    const Node solid = stage->node.AddChild(name, at);
    solid.SetTag(GameDataParams::TAG_OBJECT);
    const auto polygon = solid.Add<PolygonCollider3d>();
    for (const Vec2& corner : outline) polygon->vertexPos.emplace_back(corner.x, corner.y, 0);
    polygon->THICKNESS = depth;
    polygon->isCreateOnInit = true;
    // The collider's own mesh has no paint, so the looks stand apart.
    AddMesh(solid.AddChild("Looks"), Share(Model().Slab(outline, depth, paint)), StationeryMaterial());
    return solid;
}

void AddDecal(Node parent, std::string_view name, Vec3 onDesk, Vec2 size, Paint paint) {
    const Node decal = parent.AddChild(name, onDesk);
    AddMesh(decal, Share(Model().Patch(size, paint, {0, DECAL_LIFT, 0})), StationeryMaterial());
}

}  // namespace brisken::area1
