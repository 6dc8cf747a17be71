/*
 * Builds the 3D half of the gacha scene: desk, camera, touch wall, shuttle, toss, racket and
 * capsules. AddGachaShow makes the desk rig first, since the parts hang from its field or use its
 * camera, and then the shuttle, which the toss and the racket both point to. GachaManager gathers
 * the references, and the scene receives the manager and the capsule templates. The returned
 * GachaShow carries the rig and the manager on to the decorations.
 */
#include <cmath>

#include "engine/effects/TrailRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaBallToss.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaCapsuleList.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaRacket.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "practice/templates/Builders.h"
#include "rally/Geometry.h"
#include "rally/field/DeskScript.h"
#include "rally/templates/effects/EffectParts.h"

namespace brisken::gacha_templates {
namespace {

using namespace geometry;

// The toss rises from the far half and drops through the racket's reach, below the top of it, onto the near half.
constexpr Vec3 TOSS_FROM{0, 7.6f, 1.2f};
constexpr Vec3 TOSS_TARGET{0, 8.4f, -0.4f};
// Rays above the desk's far edge meet this, so that a touch anywhere on the screen moves the racket.
constexpr float TOUCH_WALL_DEPTH = 0.3f;

constexpr float CAPSULE_RADIUS = 1;  // in the model; it stands at a quarter of it
// Height of a capsule's centre when its foot touches the desk: with a scale of 0.25 and a radius
// of 1 it stands 0.25 above SURFACE_HEIGHT.
constexpr float ON_DESK = SURFACE_HEIGHT + GachaManager::CAPSULE_SCALE * CAPSULE_RADIUS;
// Fanned out from the hit area, near the racket's line at about z -2, on the far half where the camera sees them.
constexpr Vec3 CAPSULE_PLACES[GachaManager::FIVE] = {
    {-1.35f, ON_DESK, 0}, {-0.75f, ON_DESK, 1.1f}, {0, ON_DESK, 1.6f}, {0.75f, ON_DESK, 1.1f}, {1.35f, ON_DESK, 0}};
constexpr Vec3 ZOOM_AT{0, ON_DESK, 0.8f};
// Used both to place the camera and as the manager's default position, so the two cannot drift
// apart.
constexpr Vec3 CAMERA_AT{0, 10.2f, -5.24f};
constexpr float CAMERA_TILT = 28.5f;

// The band's colour also paints the star. An entry's place in CAPSULE_LOOKS is its kind, which
// sets the node's name and the place in capsuleTemplates, so reordering the entries shifts both.
struct CapsuleLook {
    uint32_t lid, base, band;
    bool isStarred;
};
// clang-format off
constexpr CapsuleLook CAPSULE_LOOKS[] = {
    {0xF0384A, 0xFFF8EE, 0xFFD22E, false},
    {0x2E80F0, 0xFFF8EE, 0xFFFFFF, false},
    {0xFFC21E, 0xFFF8EE, 0xF0384A, false},
    {0x35D065, 0xFFF8EE, 0xFFFFFF, false},
    {0xFF86B4, 0xFFF8EE, 0xFFFFFF, true},
    {0xA050F0, 0xFFD22E, 0xFFFFFF, true},
};
// clang-format on

std::vector<Vec2> Dome(float fromTurn, float toTurn) {
    constexpr int STEPS = 8;
    std::vector<Vec2> profile;
    // Both ends are included, which gives nine points, 11.25 degrees apart over a quarter turn.
    // Dome(0, 90) runs from the rim at (1, 0) up to the pole at (0, 1), and Dome(-90, 0) from the
    // lower pole up to the same rim, so the two shells meet at y 0.
    for (int i = 0; i <= STEPS; ++i) {
        const float angle = math::DEG_TO_RAD * math::Lerp(fromTurn, toTurn, static_cast<float>(i) / STEPS);
        profile.push_back({CAPSULE_RADIUS * std::cos(angle), CAPSULE_RADIUS * std::sin(angle)});
    }
    return profile;
}

// The kind must be an index into CAPSULE_LOOKS, 0 to 5.
Ref<GachaCapsule> AddCapsuleLook(Node parent, int kind) {
    const CapsuleLook& look = CAPSULE_LOOKS[kind];
    const Node root = parent.AddChild("Capsule" + std::to_string(kind));
    const auto capsule = root.Add<GachaCapsule>();
    const Material shell{.gloss = 0.5f, .outline = GachaCapsule::OUTLINE_WORLD};

    // The lids are the first two children: their renderers carry the outlines.
    Mesh lid;
    lid.Add(shape::Lathe(Dome(0, 90), 16), look.lid);
    // The band is part of the upper lid's mesh and moves with it. At y 0.02 with a thickness of
    // 0.07 it reaches from about -0.05 to 0.09, which covers the seam between the lids.
    lid.Add(shape::Torus(CAPSULE_RADIUS * 0.99f, 0.07f, 24, 6), look.band, {.at = {0, 0.02f, 0}, .outlined = false});
    capsule->mat1 = AddMesh(root, Share(std::move(lid)), shell);
    capsule->upperLid = capsule->mat1->node;
    capsule->upperLid.SetName("UpperLid");
    if (look.isStarred) {
        Mesh star;
        star.Add(shape::Extrude(shape::Star(5, 0.36f, 0.16f), 0.06f), look.band);
        // Hung from the lid and not from the root, so that the lids stay the root's first two
        // children. Its centre lies sqrt(0.5² + 0.84²), about 0.98, from the middle, so it sits in
        // the shell's surface, and the turn leans it to the slope there.
        AddMesh(capsule->upperLid, Share(std::move(star)), {.outline = GachaCapsule::OUTLINE_WORLD},
                {.at = {0, 0.5f, -0.84f}, .turn = {-32, 0, 0}});
    }
    Mesh base;
    base.Add(shape::Lathe(Dome(-90, 0), 16), look.base);
    capsule->mat2 = AddMesh(root, Share(std::move(base)), shell);
    capsule->lowerLid = capsule->mat2->node;
    capsule->lowerLid.SetName("LowerLid");

    capsule->Rigid = root.Add<RigidBody>();
    capsule->Rigid->drag = 3;
    capsule->Rigid->angularDrag = 3;
    root.Add<SphereCollider>(CAPSULE_RADIUS);
    // This is only a template: left active, six capsules with rigid bodies would stand in the
    // field from the start.
    root.SetActive(false);
    return capsule;
}

// Rings and sparks in the looks' colours, all out within a second and a half.
void BuildFirework(Node root) {
    using namespace effects;
    root.SetName("Firework");
    root.SetLayer(Layer::World);
    AddSparks(root, Swell("particle_ring", 1.6f, YELLOW, 0.35f));
    AddSparks(root, Rays(16, 1.2f, {WHITE, YELLOW, PINK, SKY}));
    ParticleSettings stars = Scatter("fx_star", 14, 0.22f, {YELLOW, PINK, SKY, GREEN, ORANGE});
    stars.lifetime = {0.6f, 1.1f};
    AddSparks(root, stars);
    ParticleSettings confetti = Scatter("particle_confetti", 18, 0.12f, {RED, YELLOW, SKY, GREEN, PURPLE});
    confetti.lifetime = {0.8f, 1.4f};
    AddSparks(root, confetti);
}

Ref<GachaBall> AddGachaShuttle(const DeskRig& rig, Node slot) {
    const auto ball = AddShuttle<GachaBall>(rig);
    ball->node.SetName(GachaSlowMotion::BALL_NAME);
    ball->rigid->useGravity = true;
    ball->rigid->drag = Ball::DRAG_BASE;  // as after a hit, or the first toss would fly unlike the rest
    const Node trail = Instantiate("Trail/Trail_7", ball->node);
    trail.SetLocalPosition({0, -0.015f, 0});
    const auto ribbon = trail.Get<TrailRenderer>();
    ribbon->time = Ball::TRAIL_TIME;
    ribbon->startWidth = 0.13f;
    ribbon->endWidth = 0.05f;
    ball->trailEffect = trail;
    // The function is stored, not a finished node, so no firework is built here.
    ball->gachaHitEffect = BuildFirework;
    ball->effectRoot = slot;
    ball->deskColList = rig.desk->deskColList;
    ball->deskScript = rig.desk;
    ball->deskSurfaceAnchor = rig.surface;
    return ball;
}

// The toss passes z 0.3 on its way from 1.2 to -0.4, so the wall only answers queries and does not
// stop the shuttle. Its centre at 40 puts its foot at height 0.
void AddTouchWall(Node field) {
    constexpr float SIZE = 80;
    const auto wall =
        field.AddChild("TouchWall", {0, SIZE / 2, TOUCH_WALL_DEPTH}).Add<BoxCollider>(Vec3(SIZE, SIZE, 0.1f));
    wall->isQueryOnly = true;
    wall->node.SetLayer(GameDataParams::LAYER_CHECK_TOUCH_POS);
}

// The anchor is cleared so that the camera's own local pose equals the defaults stored in the
// manager; a tilt left on the anchor would be added to the camera's.
void PlaceCamera(const DeskRig& rig) {
    rig.cameraAnchor.SetLocalPosition({});
    rig.cameraAnchor.SetLocalEuler({});
    rig.camera->node.SetLocalPosition(CAMERA_AT);
    rig.camera->node.SetLocalEuler({CAMERA_TILT, 0, 0});
}

Ref<GachaCapsuleList> AddCapsuleList(Node field, Ref<Scene_Gacha> scene) {
    const auto list = field.AddChild("CapsuleList").Add<GachaCapsuleList>();
    list->sceneGacha = scene;
    list->capsuleList = list;
    for (int i = 0; i < GachaCapsuleList::CAPSULE_NUM; ++i) {
        // Slots start at x -1.5 and step by 0.6, so index 5 comes to 1.5.
        list->capsulePos[i] = list->node.AddChild("CapsuleSlot", {-1.5f + 0.6f * i, SURFACE_HEIGHT, 2.6f});
    }
    return list;
}

}  // namespace

GachaShow AddGachaShow(Node root, Ref<Scene_Gacha> scene) {
    GachaShow show;
    show.rig = AddDeskRig(root);
    const DeskRig& rig = show.rig;
    practice_templates::AddClassroom(rig);
    PlaceCamera(rig);
    AddTouchWall(rig.field);

    const auto manager = rig.field.AddChild("GachaShow").Add<GachaManager>();
    show.manager = manager;
    scene->gachaManager = manager;
    manager->camera3D = rig.camera;
    manager->defaultCameraPos = CAMERA_AT;
    manager->defaultCameraRot = {CAMERA_TILT, 0, 0};

    const auto ball = AddGachaShuttle(rig, root);
    manager->ball = ball;
    manager->ballList[0] = ball;

    const auto toss = rig.field.AddChild("BallToss", TOSS_FROM).Add<GachaBallToss>();
    toss->ball = ball;
    toss->rigid = ball->rigid;
    toss->Target = rig.field.AddChild("TossTarget", TOSS_TARGET);
    manager->ballToss = toss;

    const auto racket = rig.field.AddChild("NearSide").AddChild("Racket").Add<GachaRacket>();
    BuildRacket(racket, 0, rig.camera, ball);
    racket->node.SetLocalPosition(GachaRacket::POS_START_DEFAULT);
    racket->sceneGacha = scene;
    racket->TargetBall = ball;
    racket->effectRoot = root;
    manager->racket = racket;

    for (int i = 0; i < GachaManager::FIVE; ++i) {
        manager->capsuleCreateAnhor[i] = rig.field.AddChild("CapsuleAnchor", CAPSULE_PLACES[i]);
    }
    manager->zoomAnchor = rig.field.AddChild("ZoomAnchor", ZOOM_AT);

    const Node looks = rig.field.AddChild("CapsuleLooks");
    for (int kind = 0; kind < static_cast<int>(std::size(CAPSULE_LOOKS)); ++kind) {
        manager->capsuleTemplates.push_back(AddCapsuleLook(looks, kind));
    }
    scene->capsuleTemplates = manager->capsuleTemplates;
    manager->capsuleList = AddCapsuleList(rig.field, scene);
    return show;
}

}  // namespace brisken::gacha_templates
