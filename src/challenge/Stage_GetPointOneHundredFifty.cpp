/*
 * Puts 0 on the HUD's line at the start, then rewrites it every frame from the stage's clear
 * count.
 */
#include "challenge/Stage_GetPointOneHundredFifty.h"

#include <string>

#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"

namespace brisken {
namespace {

void ShowPoints(int points) {
    if (ChallengePlayerManager::Exists()) ChallengePlayerManager::Instance()->SetCustomText(std::to_string(points));
}

}  // namespace

void Stage_GetPointOneHundredFifty::OnStart() {
    ShowPoints(0);
}

void Stage_GetPointOneHundredFifty::OnUpdate() {
    if (!ChallengeStageManager::Exists()) return;
    const Ref<ChallengeStage> stage = ChallengeStageManager::Instance()->GetStage();
    // A count of 15 shows as 150. While there is no stage, the last text is left standing.
    if (stage) ShowPoints(stage->GetNowClearNum() * POINTS_PER_COUNT);
}

}  // namespace brisken
