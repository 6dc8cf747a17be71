#include "driver/Bot.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TouchArea.h"
#include "frame/DM.h"
#include "frame/StateBaseClass.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaRacket.h"
#include "rally/Geometry.h"
#include "rally/ball/Ball.h"

namespace brisken {
namespace {

using ShotType = Racket::ShotType;

constexpr int FIRST_FINGER = 50;
constexpr int REACTION_FRAMES = 18;
constexpr float HAND_STEP = 0.09f;  // a frame, outside a swing
// The spread of its misjudgement of the shuttle's place: at rest, and more for each unit that it has to run.
constexpr float UNSTEADINESS = 0.08f;
constexpr float UNSTEADINESS_PER_UNIT = 0.14f;
constexpr int SWING_FRAMES = Racket::LOG_LENGTH + 1;
constexpr int FOLLOW_THROUGH_FRAMES = 5;
struct Technique {
    float height;             // at which to meet the shuttle
    float forward, sideways;  // the swing vector, and the most of it that may go into aiming
};

constexpr Vec3 HOME{0, 0, -3.1f};

// The gacha's toss drops through the racket's line from the far side. It is met a little before that line, with a
// gentle swing, so that the finger stays above the banner at the foot of the screen.
constexpr float GACHA_MEET_Z = -2.2f;
constexpr float GACHA_REACH = 0.5f;
constexpr Technique GACHA_TECHNIQUE{0, 2.5f, 3};
constexpr float BARE_SCREEN_STEP = 4;  // pixels, up the screen from a control under the finger

// A step of 1 in each frame gives this swing vector, and moves the landing point this far aside.
constexpr float SWING_PER_STEP = 10 * Racket::LOG_LENGTH;
constexpr float AIM_PER_STEP = SWING_PER_STEP * Racket::MAX_ADD_VEL / Racket::PREV_MOVE_LIMIT;

Technique TechniqueOf(ShotType shot) {
    switch (shot) {
        case ShotType::SMASH: return {8.55f, 9, 5};
        case ShotType::HIGH_CLEAR: return {7.7f, 9, 3};
        case ShotType::DROP: return {7.7f, 1.5f, 3};
        default: return {8.45f, 3.2f, 3};
    }
}

}  // namespace

void Bot::Play() {
    if (!FindRacket() || !HasWork() || (isTouching && !racket->IsGrip())) {
        Lift();
        return;
    }
    // A server's racket goes back to its place only once it has been let go of.
    if (!isTouching && racket->IsServe() && racket->IsGrip()) return;
    if (!isTouching) hand = racket->node.LocalPosition();
    if (racket->IsServe()) {
        Serve();
    } else {
        Rally();
    }
}

Ref<Racket> FindPlayerRacket(int side) {
    for (const Ref<Racket>& found : FindAllByType<Racket>()) {
        if (found->RacketNo() == side && found->GetPlayType() == Racket::PlayType::Player) return found;
    }
    return {};
}

bool Bot::FindRacket() {
    if (!racket || !racket->IsLive()) racket = FindPlayerRacket(options.side);
    return static_cast<bool>(racket);
}

bool Bot::IsGacha() const {
    return dynamic_cast<const GachaBall*>(&*racket->shuttle) != nullptr;
}

bool Bot::HasWork() const {
    if (StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) || DM::Instance()->IsOpen()) return false;
    if (racket->IsServe()) return !racket->IsWaitToss();
    if (!options.returns || !racket->shuttle->IsLive()) return false;
    // The gacha's toss is struck by nobody before the player, and is over once it lands or is hit.
    if (IsGacha()) {
        return !racket->shuttle->IsPointConfirmed() && !racket->shuttle->Rigid()->isKinematic;
    }
    return racket->shuttle->IsInPlay();
}

// It holds still until it may serve, draws back, and flicks. After a miss it lets go and starts again.
void Bot::Serve() {
    constexpr int DRAW_BACK = 30, FLICK = 40, GIVE_UP = 55;
    constexpr float AIM_RANGE = geometry::COURT_WIDTH / 2, DRIFT_RANGE = 0.03f;
    if (++serveFrames == 1) {
        serveDrift = options.serveDrift.value_or(whim.Range(-0.03f, 0.03f));
        serveX.reset();
        if (!options.serveXs.empty()) serveX = options.serveXs[serveCount++ % options.serveXs.size()];
        if (options.isAimRandom) {
            serveX = whim.Range(-AIM_RANGE, AIM_RANGE);
            serveDrift = whim.Range(-DRIFT_RANGE, DRIFT_RANGE);
        }
    }
    if (serveFrames >= GIVE_UP) {
        Lift();
        return;
    }
    if (serveFrames >= FLICK) {
        hand += Vec3(serveDrift, 0, 0.12f);
    } else if (serveFrames >= DRAW_BACK) {
        hand.z -= 0.05f;
    } else if (serveX) {
        hand.x += math::Clamp(*serveX - hand.x, -HAND_STEP, HAND_STEP);
    }
    Touch();
}

void Bot::Rally() {
    serveFrames = 0;
    if (!racket->IsReceiveEnable()) {
        watchedFrames = 0;
        stroke.reset();
    } else if (++watchedFrames == REACTION_FRAMES) {
        stroke = PlanStroke();
    }

    if (!stroke) {
        MoveToward(IsGacha() ? GachaRacket::POS_START_DEFAULT : HOME);
    } else if (--stroke->framesLeft >= SWING_FRAMES) {
        MoveToward(stroke->contact - stroke->step * static_cast<float>(SWING_FRAMES));
    } else if (stroke->framesLeft > -FOLLOW_THROUGH_FRAMES) {
        // Caught out of place, it goes on reaching sideways while it swings.
        const float lateX = stroke->contact.x - stroke->step.x * (std::max(stroke->framesLeft, 0) + 1) - hand.x;
        hand += stroke->step + Vec3(math::Clamp(lateX, -HAND_STEP, HAND_STEP), 0, 0);
    }
    Touch();
}

// It smashes only what the opponent has mishit.
ShotType Bot::ChooseShot() {
    if (options.shot) return *options.shot;
    for (const Ref<Racket>& other : racket->shuttle->node.Parent().GetAllInChildren<Racket>()) {
        if (other != racket && other->GetShotType() == ShotType::MISS) return ShotType::SMASH;
    }
    constexpr ShotType REPERTOIRE[] = {ShotType::NORMAL, ShotType::HIGH_CLEAR, ShotType::DROP};
    return REPERTOIRE[whim.Range(0, static_cast<int>(std::size(REPERTOIRE)))];
}

// Follows the flight ahead to where the shuttle comes down to the shot's height. Empty when it will not arrive.
std::optional<Bot::Stroke> Bot::PlanStroke() {
    const bool isGacha = IsGacha();
    const Technique technique = isGacha ? GACHA_TECHNIQUE : TechniqueOf(ChooseShot());
    const Node side = racket->node.Parent();
    const RigidBody& body = *racket->shuttle->Rigid();

    Vec3 position = body.node.Position(), velocity = body.velocity, local;
    int frames = 0;
    const auto isStillComing = [&] {
        if (isGacha) return local.z > GACHA_MEET_Z || velocity.y > 0;
        return local.z > -0.5f || local.y > technique.height || velocity.y > 0;
    };
    do {
        velocity = (velocity + Physics::Gravity() * Time::FRAME_SECONDS) / (1 + body.drag * Time::FRAME_SECONDS);
        position += velocity * Time::FRAME_SECONDS;
        local = side.ToLocal(position);
        ++frames;
        if (local.y < geometry::SURFACE_HEIGHT) return {};
    } while (isStillComing());

    const float aimX = whim.Range(-0.42f, 0.42f) * geometry::COURT_WIDTH;
    const float sideways =
        math::Clamp((aimX - local.x) / AIM_PER_STEP * SWING_PER_STEP, -technique.sideways, technique.sideways);
    // Seen from above, the hit box is on the grip; otherwise it is held out ahead on the racket's face.
    const float reach = isGacha ? GACHA_REACH : Racket::TouchOffset() > 0 ? 0.55f : 0.95f;
    const Vec3 contact{local.x, 0, local.z - reach};
    const float spread = UNSTEADINESS + UNSTEADINESS_PER_UNIT * math::Distance(contact, Vec3(hand.x, 0, hand.z));
    const Vec3 error = options.isSteady ? Vec3() : Vec3{Scatter(spread), 0, Scatter(spread)};
    return Stroke{frames + 1, contact + error, Vec3(sideways, 0, technique.forward) / SWING_PER_STEP};
}

// Bell-shaped, with that standard deviation.
float Bot::Scatter(float spread) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += whim.Range(-spread, spread);
    return sum;
}

void Bot::MoveToward(Vec3 target) {
    const Vec3 way{target.x - hand.x, 0, target.z - hand.z};
    hand += math::Normalized(way) * std::min(math::Length(way), HAND_STEP);
}

void Bot::Touch() {
    const bool isGacha = IsGacha();
    const float offset = isGacha ? GachaRacket::TOUCH_OFFSET : Racket::TouchOffset();
    const Vec3 onDesk{hand.x, geometry::SURFACE_HEIGHT, hand.z - offset};
    const Vec3 point = racket->cameraTarget->WorldToScreen(racket->node.Parent().ToWorld(onDesk));
    Vec2 pixel{math::Clamp(point.x, 0, Screen::Width() - 1), math::Clamp(point.y, 0, Screen::Height() - 1)};
    // Anywhere bare grips the racket, while a control, such as the banner at the foot of the screen, would take the
    // press and open its link. As a player would, it presses a little short of one: a finger just above the banner
    // already holds the racket at the desk's front edge. A control takes only presses, so a held finger may pass over
    // one; the gacha's racket follows the finger's ray, which keeps off them throughout.
    if (isGacha || !isTouching) {
        while (TouchArea::UnderScreenPoint(pixel) && pixel.y < Screen::Height() / 2.f) pixel.y += BARE_SCREEN_STEP;
    }
    if (std::exchange(isTouching, true)) {
        Input::Get().FingerMove(FIRST_FINGER + options.side, pixel);
    } else {
        Input::Get().FingerDown(FIRST_FINGER + options.side, pixel);
    }
}

void Bot::Lift() {
    if (std::exchange(isTouching, false)) Input::Get().FingerUp(FIRST_FINGER + options.side);
    serveFrames = watchedFrames = 0;
    stroke.reset();
}

}  // namespace brisken
