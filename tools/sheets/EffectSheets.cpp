/*
 * Photographs effects, shuttle trails, landing marks and a racket with its effects into one
 * contact sheet, effects.png. An EffectStudio builds the scene once, and its Shoot methods pose
 * it, step the engine and add cells to the shared sheet, so the order of the calls is the order of
 * the cells. They all work on the same shuttle. ShootOpponent has to come last, because it hides
 * the shuttle and leaves its racket in the scene.
 */
#include <fmt/core.h>

#include "ContactSheet.h"
#include "Sheets.h"
#include "data/ResourceName.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Templates.h"
#include "frame/widgets/UiSlicedController.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"
#include "rally/field/LandingMark.h"
#include "rally/templates/DeskRig.h"
#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/rackets/RacketTemplates.h"

namespace brisken {
namespace {

using namespace geometry;

constexpr int CELL = 240;
// Raised by the radius, so that the shuttle lies on the desk instead of sinking into it.
constexpr Vec3 LANDED{0, SURFACE_HEIGHT + SHUTTLE_RADIUS, 0};
constexpr Vec3 IN_THE_AIR{0, SURFACE_HEIGHT + 0.6f, 0};

void Run(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Get().Step();
}

// A bare desk top and a shuttle, at about the size at which a match shows the middle of the court.
class EffectStudio {
public:
    EffectStudio() {
        field.SetLayer(Layer::World);
        AddMesh(field, Share(Mesh().Add(shape::Plane({40, 40}), 0xD9A566)), {}, {.at = {0, SURFACE_HEIGHT, 0}});
        // The camera is about 5.8 units from its target and has a narrow angle. Distance and angle
        // together set the size of the shuttle in the cell, so change them together.
        const Node eye = field.AddChild("Camera", IN_THE_AIR + Vec3(0, 2.8f, -5));
        eye.LookAt(IN_THE_AIR - Vec3(0, 0.15f, 0));
        eye.Add<Camera>()->fieldOfView = 17;
        ball = Instantiate([](Node root) { BuildShuttle(root.Add<Ball>()); }, field).Get<Ball>();
        // Slightly above the desk, as two faces at the same height would flicker through each
        // other.
        ball->rendererShadow->node.SetLocalPosition({0, SURFACE_HEIGHT + 0.015f, 0});
    }

    // The frames are ages of the effect and must ascend. For {5, 14} the engine runs 5 frames,
    // shoots, runs 9 more and shoots again, all on one instance.
    void ShootEffect(const std::string& name, Vec3 at, std::initializer_list<int> frames) {
        ball->node.SetPosition(at);
        ball->node.SetEuler({70, 20, 0});
        const Node effect = Instantiate(name, at, {}, field);
        int now = 0;
        for (const int frame : frames) {
            Run(frame - now);
            now = frame;
            // The caption drops the folder. Without a slash, find gives npos, and npos + 1 wraps
            // to 0, which keeps the whole name.
            sheet.Shoot(fmt::format("{} +{}", name.substr(name.find('/') + 1), frame));
        }
        effect.Destroy();
    }

    // Flies the shuttle in from the left in an arc.
    void ShootFlight(std::string_view caption) {
        constexpr int FRAMES = 36;
        // Moved one frame at a time, since a trail comes from movement and a jump to the end would
        // not show the arc.
        for (int frame = 0; frame <= FRAMES; ++frame) {
            const float t = static_cast<float>(frame) / FRAMES;
            // Relative to IN_THE_AIR, x runs from -0.8 to 0.5, while y climbs from -0.4 to about
            // 0.46 shortly after the middle and falls to -0.01.
            ball->node.SetPosition(IN_THE_AIR + Vec3(1.3f * t - 0.8f, 2.6f * t * (1.15f - t) - 0.4f, 0));
            ball->node.SetEuler({0, 0, -145});
            Run(1);
        }
        sheet.Shoot(caption);
    }

    void ShootTrails() {
        using GameDataParams::BallTrailColorType;
        // Relies on the colour types being numbered from 0 up to THREE without a gap.
        for (int no = 0; no <= static_cast<int>(BallTrailColorType::THREE); ++no) {
            ball->SetTrailColor(static_cast<BallTrailColorType>(no), BallTrailColorType::RED);
            ball->ChangeTrailColor(0);
            ShootFlight(fmt::format("Trail_{}", no));
        }
        ball->SetSmashEffect();
        ShootFlight("smash");
        // Switched off again, or it would show in the shots of the landing marks that follow.
        ball->smashEffect.SetActive(false);
    }

    void ShootMarks() {
        const auto landing = AddLandingMark(field);
        landing->mark->node.SetActive(true);
        // Moved aside so that the shuttle, which stays at x = 0, does not cover it.
        landing->mark->node.Translate({-0.4f, 0, 0});
        ball->node.SetPosition(IN_THE_AIR);
        // The two pitches are half a turn apart and so show the shuttle from opposite sides, with
        // a red ring for the first and a green one for the second.
        for (const float pitch : {100.f, 280.f}) {
            landing->ring->SetColor(pitch < 180 ? Color{1, 0, 0} : Color{0, 1, 0});
            ball->node.SetEuler({pitch, 0, 0});
            sheet.Shoot("landing mark");
        }
        landing->mark->node.SetActive(false);
    }

    void ShootOpponent() {
        constexpr Vec3 GRIP{0, RACKET_START.y, 0};
        // ShootEffect still places the shuttle at the effect, so it has to be hidden to stay out
        // of these shots.
        ball->node.SetActive(false);
        Instantiate(RacketResourceNames()[2].resName, GRIP, math::Euler(90, 0, 0), field);
        AddRacketShadow(field)->SetDimensions({60, 40});
        ShootEffect("EffectBoss", GRIP + Vec3(0, 0.2f, 0), {60});
        ShootEffect("AppearEffect", GRIP, {10, 30});
    }

    // Declared before the field, so that it is constructed first and destroyed last. The screen
    // thus has the cell's size before the scene is built.
    ContactSheet sheet{8, CELL, CELL};

private:
    Node field = Node::Create("Field");
    Ref<Ball> ball;
};

}  // namespace

void WriteEffectSheets(const std::string& folder) {
    RegisterRacketTemplates();
    RegisterEffectTemplates();
    EffectStudio studio;
    // Stops at the first number without a template, so the numbers must follow each other from 0;
    // effects after a gap would be left out.
    for (int no = 0; Templates::Find(ResourceName::EFFECT_RECEIVE + std::to_string(no)); ++no) {
        studio.ShootEffect(ResourceName::EFFECT_RECEIVE + std::to_string(no), IN_THE_AIR, {5, 14});
    }
    studio.ShootEffect(ResourceName::EFFECT_SMASH, IN_THE_AIR, {5});
    studio.ShootEffect(ResourceName::EFFECT_CRASH_WAVE, IN_THE_AIR, {6});
    studio.ShootEffect(ResourceName::EFFECT_WAVE, LANDED, {9});
    studio.ShootEffect(ResourceName::EFFECT_SMASH_WAVE, LANDED, {9});
    studio.ShootTrails();
    studio.ShootMarks();
    studio.ShootOpponent();
    studio.sheet.Save(folder + "/effects.png");
}

}  // namespace brisken
