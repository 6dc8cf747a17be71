#include "rally/CAC.h"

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

}  // namespace brisken::CAC
