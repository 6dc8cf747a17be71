#include "ChallengeArea2Test.h"

#include "challenge/ChallengeBall.h"
#include "data/GameSaveData.h"

namespace brisken {

void Area2Test::StartStage(int stage) {
    GameSaveData::SetSelectChallengeAreaNo(area);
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

void Area2Test::ServeAt(float x, float drift) {
    const auto bot = std::make_shared<Bot>(BotOptions{.returns = false, .serveXs = {x}, .serveDrift = drift});
    driver->SetBot([bot] { bot->Play(); });
}

void Area2Test::ReturnWithBot(uint64_t seed) {
    driver->SetBot([bot = std::make_shared<Bot>(BotOptions{.seed = seed})] { bot->Play(); });
}

}  // namespace brisken
