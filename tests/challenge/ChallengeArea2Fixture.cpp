#include "ChallengeArea2Test.h"

#include <algorithm>

#include "challenge/ChallengeBall.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "data/GameSaveData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "frame/DM.h"
#include "rally/Geometry.h"

namespace brisken {
namespace {

constexpr int FINGER = 60;
constexpr float HAND_STEP = 0.06f;  // a frame, while it goes sideways
constexpr int AIM_FRAMES = 40, DRAW_BACK_FRAMES = 10, FLICK_FRAMES = 10;

}  // namespace

void AimedServer::Play() {
    if (!racket || !racket->IsLive()) racket = FindPlayerRacket(0);
    const bool hasWork = racket && racket->IsServe() && !racket->IsWaitToss() &&
                         !StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME) && !DM::Instance()->IsOpen();
    if (!hasWork || (isTouching && !racket->IsGrip())) {
        Lift();
        return;
    }
    if (!isTouching && racket->IsGrip()) return;
    if (!isTouching) hand = racket->node.LocalPosition();
    ++frames;
    if (frames <= AIM_FRAMES) {
        hand.x += std::clamp(x - hand.x, -HAND_STEP, HAND_STEP);
    } else if (frames <= AIM_FRAMES + DRAW_BACK_FRAMES) {
        hand.z -= 0.05f;
    } else if (frames <= AIM_FRAMES + DRAW_BACK_FRAMES + FLICK_FRAMES) {
        hand += Vec3(lean, 0, 0.12f);
    } else {
        Lift();
        return;
    }
    Touch();
}

void AimedServer::Touch() {
    const Vec3 onDesk{hand.x, geometry::SURFACE_HEIGHT, hand.z - Racket::TouchOffset()};
    const Vec3 point = racket->cameraTarget->WorldToScreen(racket->node.Parent().ToWorld(onDesk));
    const Vec2 pixel{std::clamp(point.x, 0.f, Screen::Width() - 1.f), std::clamp(point.y, 0.f, Screen::Height() - 1.f)};
    if (std::exchange(isTouching, true)) {
        Input::Get().FingerMove(FINGER, pixel);
    } else {
        Input::Get().FingerDown(FINGER, pixel);
    }
}

void AimedServer::Lift() {
    if (std::exchange(isTouching, false)) Input::Get().FingerUp(FINGER);
    frames = 0;
}

void Area2Test::BeforeStart() {
    Templates::Register("Scene_Challenge", BuildChallengeScene);
}

void Area2Test::StartStage(int stage) {
    GameSaveData::SetSelectChallengeAreaNo(AREA);
    GameSaveData::SetSelectChallengeStageNo(stage);
    GoTo(SceneType::CHALLENGE);
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    driver->WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); }, 2,
                      "the conditions");
    StepSeconds(1);
    driver->Tap("ClickClearConditionsDialog");
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
}

void Area2Test::Retry() {
    HandsOff();
    Scene_Challenge::IsGameRetry = true;
    GoTo(SceneType::CHALLENGE);
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 4, "play");
}

Area2Test::End Area2Test::PlayOut(float seconds, const std::function<bool()>& until) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !HasEnded(); ++frame) {
        Step();
        if (watcher) watcher();
        if (until && until()) break;
    }
    if (!HasEnded()) return End::NONE;
    if (Scene_Challenge::IsStageOnceFailed) return End::NG;
    return Scene_Challenge::IsStageClear ? End::CLEAR : End::FAILURE;
}

void Area2Test::ServeAt(float x, float lean) {
    server = std::make_shared<AimedServer>(x, lean);
    driver->SetBot([aim = server] { aim->Play(); });
}

void Area2Test::ReturnWithBot(uint64_t seed) {
    driver->SetBot([bot = std::make_shared<Bot>(BotOptions{.seed = seed})] { bot->Play(); });
}

}  // namespace brisken
