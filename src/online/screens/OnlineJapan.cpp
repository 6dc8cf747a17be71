/*
 * Steers a cursor over a map picture to a marker, and has the zoom and the effects that go with
 * it. A trip runs along one axis and then the other: HeadFor sets it up, OnUpdate steps it, and
 * Arrive ends it, going on to another marker in random mode and otherwise calling PlayFase1.
 * targetPos is the true position; OnUpdate copies it to the node each frame, so moving the node
 * itself does not last.
 */
#include "online/screens/OnlineJapan.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "online/screens/OnlineMain.h"

namespace brisken {
namespace {

constexpr Vec3 HOME{-170, 0, 0};
constexpr float RANDOM_STEP = 2, TARGET_STEP = 4;  // units a frame
// This must not be smaller than the step. An axis already level with its goal first takes a step
// of -4, and at a distance of 4 it still counts as arrived; with a smaller limit it would walk
// away for good.
constexpr float ARRIVAL_DISTANCE = 4;
constexpr float RANDOM_INTERVAL_MIN = 2, RANDOM_INTERVAL_MAX = 3;
constexpr float ZOOM = 5, ZOOM_TIME = 2;
constexpr float TARGET_EFFECT_SOUND_DELAY = 1.5f, FADE_EFFECT_SOUND_DELAY = 0.5f;

Routine PlayLater(float seconds, Se sound) {
    co_await Seconds(seconds);
    AudioManager::Instance()->SePlay(sound);
}

}  // namespace

void OnlineJapan::DefaultPos() {
    targetPos = {HOME.x, HOME.y, target ? target.LocalPosition().z : 0};
    targetMove = {};
    randomMode = false;
    MoveXFlg = MoveYFlg = false;
    MoveXEndFlg = MoveYEndFlg = true;
    randomInterval = 0;
}

// Both EndFlgs start false, so the axis that finishes first starts the other one instead of
// arriving.
void OnlineJapan::HeadFor(Node marker, float step) {
    MoveXFlg = MoveYFlg = MoveXEndFlg = MoveYEndFlg = false;
    const Vec3 goal = marker.LocalPosition();
    addressPos = {goal.x, goal.y};
    targetMove.x = addressPos.x > targetPos.x ? step : -step;
    targetMove.y = addressPos.y > targetPos.y ? step : -step;
    if (Random::Range(0, 2) == 1)
        MoveYFlg = true;
    else
        MoveXFlg = true;
}

void OnlineJapan::RandomGoal() {
    if (addressObject.empty()) return;
    address = Random::Range(0, static_cast<int>(addressObject.size()));
    HeadFor(addressObject[address], RANDOM_STEP);
}

void OnlineJapan::SetAddress(int _address) {
    AudioManager::Instance()->SePlay(Se::ONLINE_TARGET1);
    randomMode = false;
    const int count = static_cast<int>(addressObject.size());
    if (count == 0) return;
    // Another player's record may name any number: both ends are checked.
    address = _address >= 0 && _address < count ? _address : 0;
    Node goal = addressObject[address];
    // The last address gets one of several places at random, while address keeps its number. With
    // 10 markers, 9 goes this way; 10 or -1 has already become 0.
    if (address == count - 1 && !addressOtherObject.empty())
        goal = addressOtherObject[Random::Range(0, static_cast<int>(addressOtherObject.size()))];
    HeadFor(goal, TARGET_STEP);
}

void OnlineJapan::Arrive() {
    MoveYFlg = false;
    MoveXEndFlg = MoveYEndFlg = true;
    if (randomMode) {
        RandomGoal();
        randomInterval = Random::Range(RANDOM_INTERVAL_MIN, RANDOM_INTERVAL_MAX);
    } else if (onlineMain) {
        onlineMain->PlayFase1();
    }
}

void OnlineJapan::PrepareZoom() {
    if (japan) japan->ReadAhead(ZOOM);
}

void OnlineJapan::Zoom() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SeStop(Se::ONLINE_TARGET1);
    audio->SePlay(Se::ONLINE_TARGET2);
    // The pivot moves under the cursor and the picture moves by as much, so that it grows about the cursor in place.
    const Vec2 size = japan->Size();
    // With a 400 x 600 picture and the cursor at (100, -150), the pivot becomes (0.75, 0.25) and
    // the picture moves to (100, -150). This relies on the picture having been centred with a
    // middle pivot.
    const Vec3 cursor = target.LocalPosition();
    const Vec2 pivot{cursor.x / size.x + 0.5f, cursor.y / size.y + 0.5f};
    japan->pivot = pivot;
    const Vec3 at = japan->node.LocalPosition();
    japan->node.SetLocalPosition({-size.x * (0.5f - pivot.x), -size.y * (0.5f - pivot.y), at.z});
    Tween::ScaleTo(japan->node,
                   {SCALE = Vec3{ZOOM, ZOOM, 1}, TIME = ZOOM_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
}

void OnlineJapan::StartTargetEffect() {
    if (targetEffect) targetEffect->Play();
    StartRoutine(PlayLater(TARGET_EFFECT_SOUND_DELAY, Se::ONLINE_EFFECT1));
}

void OnlineJapan::StartFadeEffect() {
    if (fadeEffect) fadeEffect->Play();
    StartRoutine(PlayLater(FADE_EFFECT_SOUND_DELAY, Se::ONLINE_EFFECT2));
}

void OnlineJapan::OnCreate() {
    targetPos = target.LocalPosition();
    targetMove = {};
    DefaultPos();
    if (targetEffect) targetEffect->Stop();
    if (fadeEffect) fadeEffect->Stop();
    addressPos = {};
}

void OnlineJapan::OnUpdate() {
    // An X leg that ends here hands over to the Y block in the same frame; the end of a Y leg
    // starts X in the next.
    if (MoveXFlg) {
        targetPos.x += targetMove.x;
        if (std::abs(addressPos.x - targetPos.x) <= ARRIVAL_DISTANCE) {
            MoveXFlg = false;
            if (MoveYEndFlg) {
                Arrive();
            } else {
                MoveYFlg = true;
                MoveXEndFlg = true;
                MoveYEndFlg = false;
            }
        }
    }
    if (MoveYFlg) {
        targetPos.y += targetMove.y;
        if (std::abs(addressPos.y - targetPos.y) <= ARRIVAL_DISTANCE) {
            if (MoveXEndFlg) {
                // Cleared before Arrive, which in random mode may set it again for the next trip.
                MoveXFlg = false;
                Arrive();
            } else {
                MoveXFlg = true;
                MoveYFlg = false;
                MoveXEndFlg = false;
                MoveYEndFlg = true;
            }
        }
    }
    if (randomMode) {
        // A goal not reached within 2 to 3 s is dropped for a new one. DefaultPos leaves the
        // interval at 0, so random mode picks a goal in its first frame.
        if (randomInterval <= 0) {
            RandomGoal();
            randomInterval = Random::Range(RANDOM_INTERVAL_MIN, RANDOM_INTERVAL_MAX);
        } else {
            randomInterval -= Time::Delta();
        }
    }
    target.SetLocalPosition(targetPos);
}

}  // namespace brisken
