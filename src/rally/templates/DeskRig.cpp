/*
 * Builds the invisible frame of a desk: colliders, camera and the node layout that rackets and
 * shuttle hang from. AddDeskRig comes first, as its field is the parent for the rest; the shuttle
 * comes before the rackets, which keep a reference to it. Vertical positions derive from
 * SURFACE_HEIGHT, so the boxes, courts and touch plane agree on where the desk top is.
 */
#include "rally/templates/DeskRig.h"

#include "devtools/ForecastGizmo.h"
#include "devtools/HitBoxGizmo.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "frame/GlobalViewport.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"
#include "rally/racket/ChargeEffect.h"
#include "rally/templates/effects/EffectTemplates.h"

namespace brisken {
namespace {

using namespace geometry;

Ref<BoxCollider> AddBox(Node parent, std::string_view name, Vec3 size, Vec3 center, At at = {}) {
    return parent.AddChild(name, at).Add<BoxCollider>(size, center);
}

CourtBoxes AddCourts(Node desk, std::string_view name, float depth) {
    CourtBoxes courts;
    for (int side : {0, 1}) {
        // The two halves meet at z 0, with side 0 toward smaller z: a depth of 3 puts the centres
        // at -1.5 and 1.5.
        const Vec3 center{0, 0, side == 0 ? -depth / 2 : depth / 2};
        courts[side] = AddBox(desk, name, {COURT_WIDTH, 0.01f, depth}, center, {0, SURFACE_HEIGHT});
        courts[side]->isQueryOnly = true;
        courts[side]->node.SetLayer(GameDataParams::LAYER_CHECK_COLLIDER);
    }
    return courts;
}

Ref<DeskScript> AddDesk(Node field) {
    const auto desk = field.AddChild("Desk").Add<DeskScript>();
    for (int side : {0, 1}) {
        // DESK_HALF_SIZE is the full size of one half's box. Lowering the centre by half its
        // height leaves the top level with the surface.
        const Vec3 center{0, SURFACE_HEIGHT - DESK_HALF_SIZE.y / 2, (side == 0 ? -1 : 1) * DESK_HALF_SIZE.z / 2};
        desk->deskColList[side] = AddBox(desk->node, "DeskHalf", DESK_HALF_SIZE, center);
        desk->deskColList[side]->node.SetTag(GameDataParams::TAG_DESK);
    }
    desk->courtSize = AddCourts(desk->node, "Court", COURT_DEPTH);
    desk->serviceCourtSize = AddCourts(desk->node, "ServiceCourt", SERVICE_COURT_DEPTH);
    return desk;
}

void AddFloorColliders(Node field) {
    // The box is 2 high and centred at -1, so its top lies at the field's zero height.
    AddBox(field, "FloorSolid", {FLOOR_SIZE, 2, FLOOR_SIZE}, {0, -1, 0})->node.SetLayer(GameDataParams::LAYER_FLOOR);

    // Centred on the floor, so only the upper half stands out: the trigger reaches
    // FLOOR_TRIGGER_HEIGHT above the solid and a falling shuttle enters it before touching the
    // floor.
    const auto trigger = AddBox(field, "FloorTrigger", {FLOOR_SIZE, 2 * FLOOR_TRIGGER_HEIGHT, FLOOR_SIZE}, {});
    trigger->isTrigger = true;
    trigger->node.SetTag(GameDataParams::TAG_FLOOR);
    trigger->node.SetLayer(GameDataParams::LAYER_FLOOR);
}

void AddTouchPlane(Node field) {
    // Half the plane's thickness is 0.05, so its upper face lies exactly at the desk top.
    const auto plane =
        AddBox(field, "TouchPlane", {TOUCH_PLANE_SIZE, 0.1f, TOUCH_PLANE_SIZE}, {0, SURFACE_HEIGHT - 0.05f, 0});
    plane->isQueryOnly = true;
    plane->node.SetLayer(GameDataParams::LAYER_CHECK_TOUCH_POS);
}

void AddCamera(DeskRig& rig) {
    rig.cameraAnchor = rig.field.AddChild("CameraAnchor", CAMERA_RIG);
    rig.cameraAnchor.SetLocalEuler({CAMERA_PITCH, 0, 0});
    // The camera sits back along the anchor's own tilted axis, so turning the anchor swings the
    // camera around it.
    rig.camera = rig.cameraAnchor.AddChild("StageCamera", {0, 0, -CAMERA_SETBACK}).Add<Camera>();
    rig.camera->fieldOfView = CAMERA_FIELD_OF_VIEW;
    rig.camera->node.Add<GlobalViewport>();
}

}  // namespace

DeskRig AddDeskRig(Node parent) {
    DeskRig rig;
    rig.field = parent.AddChild("Field");
    rig.field.SetLayer(Layer::World);
    rig.field.SetPosition(FIELD_ORIGIN);
    rig.surface = rig.field.AddChild("DeskSurface", {0, SURFACE_HEIGHT});
    rig.smashBorder = rig.field.AddChild("SmashBorder", {0, SMASH_BORDER});
    rig.desk = AddDesk(rig.field);
    AddFloorColliders(rig.field);
    AddTouchPlane(rig.field);
    AddCamera(rig);
    return rig;
}

void AddNetColliders(Node net) {
    // Heights are taken from the desk top because the net's root stands there. A root placed at
    // floor level would put the colliders too low.
    const float top = NET_TOP - SURFACE_HEIGHT, bottom = NET_BOTTOM - SURFACE_HEIGHT;
    net.SetTag(GameDataParams::TAG_NET);
    net.Add<BoxCollider>(Vec3(NET_WIDTH, top - bottom, NET_THICKNESS), Vec3(0, (top + bottom) / 2, 0));

    // On a flat top a slow shuttle can come to rest.
    const auto cord = net.AddChild("Cord", {0, top}).Add<CapsuleCollider>(NET_THICKNESS / 2, NET_WIDTH);
    cord->friction = 0;
    // Lays the upright capsule on its side, along the width of the net.
    cord->node.SetLocalEuler({0, 0, 90});
    cord->node.SetTag(GameDataParams::TAG_NET);

    // Thinner than the net, so that a shuttle that tumbles over and slides down the far face does not count as under
    // it.
    const auto gap = AddBox(net, "UnderNet", {NET_WIDTH, bottom, NET_THICKNESS / 4}, {0, bottom / 2, 0});
    gap->isTrigger = true;
    gap->node.SetTag(GameDataParams::TAG_UNDER_NET);
}

void BuildShuttle(Ref<Ball> ball) {
    const Node node = ball->node;
    node.SetLocalPosition(SHUTTLE_START);
    node.SetTag(GameDataParams::TAG_BALL);
    node.SetLayer(GameDataParams::LAYER_BALL);

    ball->rigid = node.Add<RigidBody>();
    ball->rigid->mass = SHUTTLE_MASS;
    ball->rigid->drag = Ball::DRAG_BASE;
    ball->rigid->angularDrag = 6;
    ball->rigid->useGravity = false;
    ball->rigid->isSwept = true;
    ball->collider = node.Add<SphereCollider>(SHUTTLE_RADIUS);
    ball->collider->bounciness = 0.6f;
    ball->center = node.AddChild("Center");
    DressShuttle(ball);
    // The gizmo goes on the shuttle's parent, so the shuttle must already hang from the field.
    node.Parent().Add<ForecastGizmo>(ball);
}

Node AddSideFrame(Node field, int racketNo) {
    const Node frame = field.AddChild(racketNo == 0 ? "NearSide" : "FarSide");
    // Turning the far frame lets both rackets share the same local start and serve point. Local z
    // 1 on that side is -1 in the field.
    if (racketNo == 1) frame.SetLocalEuler({0, 180, 0});
    return frame;
}

void BuildRacket(Ref<Racket> racket, int racketNo, Ref<Camera> camera, Ref<Ball> shuttle) {
    // The racket must already be a child of its side's frame, and that frame a child of the field,
    // since both are found through Parent().
    const Node node = racket->node, side = node.Parent();
    node.SetLocalPosition(RACKET_START);
    racket->racketNo = racketNo;
    racket->cameraTarget = camera;
    racket->shuttle = shuttle;
    racket->checkLayer = GameDataParams::LAYER_BALL;
    // Both members name one node. It hangs from the side's frame, so it stays put while the racket
    // moves.
    racket->servePos = racket->servePoint = side.AddChild("ServePoint", SERVE_POINT);
    racket->rootBaseRot = node.AddChild("Base");
    racket->rootModel = racket->rootBaseRot.AddChild("Model");
    racket->checkPoint = racket->rootModel.AddChild("CheckPoint");
    racket->topAnchor = racket->rootModel.AddChild("Tip");
    racket->chargeEffect = node.Add<ChargeEffect>();
    side.Add<HitBoxGizmo>(racket);
    // The shadow belongs to the field, outside the racket's moving and turned frames.
    racket->shadow = AddRacketShadow(side.Parent());
}

}  // namespace brisken
