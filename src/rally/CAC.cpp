/*
 * Forwards each call to the Instance() of a singleton, looked up afresh every time, so nothing is
 * cached here. The two shuttle getters go a step further and ask a manager for its ball.
 */
#include "rally/CAC.h"

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStageManager.h"
#include "frame/TouchManager.h"
#include "match/LayoutManager.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/MainBall.h"
#include "rally/field/MainFieldManager.h"
#include "rally/field/StageListManager.h"
#include "rally/racket/RacketListManager.h"

namespace brisken::CAC {

Ref<MainGameManager> MGM() {
    return MainGameManager::Instance();
}

Ref<MainFieldManager> MFM() {
    return MainFieldManager::Instance();
}

Ref<MainRacketManager> MRM() {
    return MainRacketManager::Instance();
}

// Uses the racket manager without testing it, so call this only while one exists.
Ref<brisken::Ball> Ball() {
    return MRM()->GetBall();
}

Ref<LayoutManager> LM() {
    return LayoutManager::Instance();
}

Ref<StageListManager> SLM() {
    return StageListManager::Instance();
}

Ref<TouchManager> TM() {
    return TouchManager::Instance();
}

Ref<RacketListManager> RLM() {
    return RacketListManager::Instance();
}

Ref<ChallengePlayerManager> CPM() {
    return ChallengePlayerManager::Instance();
}

Ref<ChallengeStageManager> CSM() {
    return ChallengeStageManager::Instance();
}

// Gives an empty Ref when there is no challenge player manager, so a caller can test the result.
// Both arms are spelled as Ref<brisken::Ball> to give the conditional one type.
Ref<brisken::Ball> ChallengeBall() {
    const Ref<ChallengePlayerManager> players = CPM();
    return players ? Ref<brisken::Ball>(players->GetBall()) : Ref<brisken::Ball>();
}

}  // namespace brisken::CAC
