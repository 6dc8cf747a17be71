#include "driver/MouseBot.h"

#include <algorithm>
#include <cmath>

#include <SDL_events.h>

#include "data/GameDataParams.h"
#include "driver/Bot.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/window/InputEvents.h"
#include "frame/DM.h"
#include "frame/StateBaseClass.h"
#include "frame/TouchHelper.h"
#include "gacha/GachaBall.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"
#include "rally/field/LandingMark.h"

namespace brisken {
namespace {

constexpr int REACTION_FRAMES = 18;  // as the touch bot's
constexpr float POINTER_SPEED = 25;  // pixels a frame: half the screen's width in a quarter of a second
// A gentle swing, well short of a smash: a forward swing of 4 on the racket's scale of 10.
constexpr float SWING_STEP = 0.08f;  // across the desk, each frame
constexpr int SWING_FRAMES = 12;
// Where the touch bot meets a normal shot. The press comes as the shuttle comes down to it.
constexpr float CONTACT_HEIGHT = 8.45f;
// Standard deviations of a person's aim at a mark that stands still, and of the moment of their swing.
constexpr float AIM_SPREAD_PIXELS = 4;
constexpr float TIMING_SPREAD_FRAMES = 2;
constexpr float TOUCH_RAY_LENGTH = 50;
// The gacha shows no landing mark: the toss drops through the racket's line on x 0. It presses where the racket's
// line meets the lower part of the screen, well above the banner, and swings up to meet the shuttle mid-swing.
constexpr float GACHA_PRESS_Z = -2.6f;
constexpr float GACHA_REACH = 0.5f;
constexpr float OWN_HALF_MARGIN = 10;  // pixels below the middle of a screen that two people share

}  // namespace

void MouseBot::Play() {
    if (!FindRacket() || !HasWork()) {
        Release();
        markFrames = serveFrames = 0;
        framesToPress.reset();
        swingFrame = -1;
        return;
    }
    if (IsGacha()) {
        GachaSwing();
    } else if (racket->IsServe()) {
        Serve();
    } else {
        // The flick is done: it lets go, and the stroke at the return is a press of its own.
        if (std::exchange(serveFrames, 0) > 0) Release();
        Rally();
    }
}

bool MouseBot::FindRacket() {
    if (!racket || !racket->IsLive()) racket = FindPlayerRacket(0);
    return static_cast<bool>(racket);
}

bool MouseBot::IsGacha() const {
    return dynamic_cast<const GachaBall*>(&*racket->shuttle) != nullptr;
}

bool MouseBot::HasWork() const {
    if (StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) || DM::Instance()->IsOpen()) return false;
    if (IsGacha()) {
        const bool isTossing = racket->shuttle->IsLive() && !racket->shuttle->IsPointConfirmed() &&
                               !racket->shuttle->Rigid()->isKinematic && racket->shuttle->node.IsActiveSelf();
        return isTossing || swingFrame >= 0;
    }
    if (racket->IsServe()) return !racket->IsWaitToss();
    return racket->shuttle->IsLive() && (racket->shuttle->IsInPlay() || swingFrame >= 0);
}

// It puts the pointer on the racket, presses, draws back and flicks. After a miss it lets go and starts again.
void MouseBot::Serve() {
    constexpr int PRESS = 20, DRAW_BACK = 30, FLICK = 40, GIVE_UP = 55;
    constexpr float DRAW_BACK_STEP = 0.05f, FLICK_STEP = 0.12f;
    ++serveFrames;
    if (serveFrames < PRESS) return MovePointerToward(ScreenOf(racket->node.LocalPosition()));
    if (serveFrames == PRESS) Press();
    if (serveFrames >= GIVE_UP) {
        Release();
        serveFrames = 0;
    } else if (serveFrames >= DRAW_BACK) {
        if (serveFrames == DRAW_BACK) swingPoint = DeskUnderPointer().value_or(racket->node.LocalPosition());
        swingPoint.z += serveFrames >= FLICK ? FLICK_STEP : -DRAW_BACK_STEP;
        MovePointerTo(ScreenOf(swingPoint));
    }
}

bool MouseBot::GoOnSwinging() {
    if (swingFrame < 0) return false;
    if (++swingFrame <= SWING_FRAMES) {
        swingPoint.z += SWING_STEP;
        MovePointerTo(ScreenOf(swingPoint));
        return true;
    }
    Release();
    swingFrame = -1;
    return false;
}

void MouseBot::Rally() {
    if (GoOnSwinging()) return;

    const std::optional<Vec3> mark = ShownMark();
    if (!racket->IsReceiveEnable() || !mark) {
        markFrames = 0;
        framesToPress.reset();
        return;
    }
    if (++markFrames == REACTION_FRAMES) {
        if (const std::optional<int> frames = FramesToContact()) {
            framesToPress = *frames + options.lateFrames + static_cast<int>(std::lround(Scatter(TIMING_SPREAD_FRAMES)));
        }
        aimError = {Scatter(AIM_SPREAD_PIXELS), Scatter(AIM_SPREAD_PIXELS)};
    }
    if (!framesToPress) return;

    MovePointerToward(ScreenOf(*mark) + aimError);
    if (--*framesToPress > 0) return;
    // Caught late, it swings from wherever the pointer has got to.
    Press();
    ++swings;
    swingFrame = 0;
    swingPoint = DeskUnderPointer().value_or(*mark);
    framesToPress.reset();
}

// As in a rally, from the moment it sees the toss: the pointer goes to the racket's line, the press comes so that
// the swing is half done as the shuttle arrives.
void MouseBot::GachaSwing() {
    if (GoOnSwinging()) return;
    const Vec3 start{0, geometry::SURFACE_HEIGHT, GACHA_PRESS_Z};
    if (++markFrames == REACTION_FRAMES) {
        const float meetZ = GACHA_PRESS_Z + SWING_STEP * SWING_FRAMES / 2 + GACHA_REACH;
        if (const std::optional<int> frames = FramesToLine(meetZ)) {
            framesToPress = *frames - SWING_FRAMES / 2 + options.lateFrames +
                            static_cast<int>(std::lround(Scatter(TIMING_SPREAD_FRAMES)));
        }
        aimError = {Scatter(AIM_SPREAD_PIXELS), Scatter(AIM_SPREAD_PIXELS)};
    }
    if (!framesToPress) return;
    MovePointerToward(ScreenOf(start) + aimError);
    if (--*framesToPress > 0) return;
    Press();
    ++swings;
    swingFrame = 0;
    swingPoint = DeskUnderPointer().value_or(start);
    framesToPress.reset();
}

// Frames until the shuttle comes past that z of the racket's side, on its way down.
std::optional<int> MouseBot::FramesToLine(float z) const {
    const Node side = racket->node.Parent();
    const RigidBody& body = *racket->shuttle->Rigid();
    Vec3 position = body.node.Position(), velocity = body.velocity;
    for (int frames = 1; frames <= Time::FramesIn(5); ++frames) {
        velocity = (velocity + Physics::Gravity() * Time::FRAME_SECONDS) / (1 + body.drag * Time::FRAME_SECONDS);
        position += velocity * Time::FRAME_SECONDS;
        const Vec3 local = side.ToLocal(position);
        if (local.y < geometry::SURFACE_HEIGHT || local.z <= z) return frames;
    }
    return {};
}

std::optional<Vec3> MouseBot::ShownMark() const {
    const auto marks = FindAllByType<LandingMark>();
    if (marks.empty()) return {};
    const Vec3 onDesk = racket->node.Parent().ToLocal(marks.front()->node.Position());
    return Vec3(onDesk.x, geometry::SURFACE_HEIGHT, onDesk.z);
}

// Frames until the shuttle comes down to the contact height, or else lands. Empty when it stays up.
std::optional<int> MouseBot::FramesToContact() const {
    const Node side = racket->node.Parent();
    const RigidBody& body = *racket->shuttle->Rigid();
    Vec3 position = body.node.Position(), velocity = body.velocity;
    for (int frames = 1; frames <= Time::FramesIn(5); ++frames) {
        velocity = (velocity + Physics::Gravity() * Time::FRAME_SECONDS) / (1 + body.drag * Time::FRAME_SECONDS);
        position += velocity * Time::FRAME_SECONDS;
        const float height = side.ToLocal(position).y;
        if (height < geometry::SURFACE_HEIGHT || (height <= CONTACT_HEIGHT && velocity.y <= 0)) return frames;
    }
    return {};
}

// Bell-shaped, with that standard deviation.
float MouseBot::Scatter(float spread) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += whim.Range(-spread, spread);
    return sum;
}

Vec2 MouseBot::ScreenOf(Vec3 onDesk) const {
    return Vec2(racket->cameraTarget->WorldToScreen(racket->node.Parent().ToWorld(onDesk)));
}

// Where a press would meet the desk, as the racket finds it.
std::optional<Vec3> MouseBot::DeskUnderPointer() const {
    const Ray ray = racket->cameraTarget->ScreenPointToRay(pointer);
    const auto hit = Physics::Raycast(ray, TOUCH_RAY_LENGTH, GameDataParams::LAYER_CHECK_TOUCH_POS);
    if (!hit) return {};
    return racket->node.Parent().ToLocal(hit->point);
}

void MouseBot::MovePointerToward(Vec2 target) {
    const Vec2 way = target - pointer;
    MovePointerTo(pointer + math::Normalized(way) * std::min(math::Length(way), POINTER_SPEED));
}

void MouseBot::MovePointerTo(Vec2 target) {
    // Two people share the screen by halves, and the near racket drops out of a hand that strays into the far one's.
    const float top = TouchHelper::IsSinglePlay() ? static_cast<float>(Screen::Height() - 1)
                                                  : static_cast<float>(Screen::Height()) / 2 - OWN_HALF_MARGIN;
    pointer = {math::Clamp(target.x, 0, Screen::Width() - 1), math::Clamp(target.y, 0, top)};
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .state = isPressed ? SDL_BUTTON_LMASK : 0u};
    event.motion.x = static_cast<int>(pointer.x);
    event.motion.y = static_cast<int>(Screen::Height() - 1 - pointer.y);
    FeedInput(event, Vec2(Screen::Width(), Screen::Height()));
}

void MouseBot::Press() {
    if (!std::exchange(isPressed, true)) FeedButton(true);
}

void MouseBot::Release() {
    if (std::exchange(isPressed, false)) FeedButton(false);
}

// A mouse reports whole points from the window's top left; headless, a point is a pixel.
void MouseBot::FeedButton(bool isDown) {
    SDL_Event event{};
    event.button = {.type = static_cast<Uint32>(isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                    .button = SDL_BUTTON_LEFT};
    event.button.x = static_cast<int>(pointer.x);
    event.button.y = static_cast<int>(Screen::Height() - 1 - pointer.y);
    FeedInput(event, Vec2(Screen::Width(), Screen::Height()));
}

}  // namespace brisken
