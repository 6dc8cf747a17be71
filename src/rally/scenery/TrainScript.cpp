/*
 * Alternates between waiting at one end of the line and running to the other. OnUpdate counts the
 * wait and calls Depart, then calls Run each frame until the far end, where WaitAtEitherEnd starts
 * the next wait. isMoveTrain tells the two states apart.
 */
#include "rally/scenery/TrainScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"

namespace brisken {
namespace {

constexpr float TRAIN_SPEED = 5;
constexpr float LINE_END = 30;
constexpr float SOUND_DELAY = 2;
constexpr int RARE_LIVERY_PERCENT = 10;

float Heading(TrainScript::Dir dir) {
    return dir == TrainScript::Dir::LEFT ? 1.f : -1.f;
}

}  // namespace

void TrainScript::OnStart() {
    WaitAtEitherEnd(5, 10);
}

void TrainScript::OnUpdate() {
    if (isMoveTrain) return Run();
    intervalCount += Time::Delta();
    if (intervalCount >= intervalTime) Depart();
}

void TrainScript::WaitAtEitherEnd(int minSeconds, int maxSeconds) {
    isMoveTrain = false;
    dirType = static_cast<Dir>(Random::Cosmetic().Range(0, 2));
    intervalCount = 0;
    // The integer range leaves out its upper bound, so one is added: 5 and 10 give a wait of 5 to
    // 10 seconds.
    intervalTime = Random::Cosmetic().Range(minSeconds, maxSeconds + 1);
    const Vec3 at = node.LocalPosition();
    // Starts at the end opposite to the heading: LEFT runs from -30 to 30, which takes 12 seconds
    // at speed 5.
    node.SetLocalPosition({at.x, at.y, -LINE_END * Heading(dirType)});
}

void TrainScript::Depart() {
    isMoveTrain = true;
    CallAfter(SOUND_DELAY, {this, &TrainScript::PlaySound});
    Tween::MoveTo(trainObj,
                  {Y = 0.04f, TIME = 0.1f, IS_LOCAL = true, EASE_TYPE = Ease::linear, LOOP_TYPE = LoopType::pingPong});
    Tween::MoveBy(trainObj, {X = 0.06f, TIME = 0.12f, EASE_TYPE = Ease::linear, LOOP_TYPE = LoopType::pingPong});

    // The rare livery never comes twice in a row.
    isChangeColor = !isChangeColor && Random::Cosmetic().Range(0, 100) < RARE_LIVERY_PERCENT;
    for (const auto& part : trainMesh) part->material = trainMaterial[isChangeColor];
}

void TrainScript::Run() {
    const Vec3 at = node.LocalPosition() + math::FORWARD * (Heading(dirType) * TRAIN_SPEED * Time::Delta());
    node.SetLocalPosition(at);
    if (at.z * Heading(dirType) < LINE_END) return;

    WaitAtEitherEnd(10, 20);
    // The rattle must stop before the body is put back, or it would move it off centre again.
    Tween::Stop(trainObj);
    trainObj.SetLocalPosition({});
}

void TrainScript::PlaySound() {
    if (AudioManager::Exists()) AudioManager::Instance()->SePlay(Se::TRAIN);
}

}  // namespace brisken
