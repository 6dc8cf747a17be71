#pragma once

#include "engine/scene/Handle.h"

namespace brisken {

class Ball;
class ChallengePlayerManager;
class ChallengeStageManager;
class LayoutManager;
class MainFieldManager;
class MainGameManager;
class MainRacketManager;
class RacketListManager;
class StageListManager;
class TouchManager;

// Short ways to the match's singletons.
namespace CAC {

Ref<MainGameManager> MGM();
Ref<MainFieldManager> MFM();
Ref<MainRacketManager> MRM();
Ref<brisken::Ball> Ball();
Ref<LayoutManager> LM();
Ref<StageListManager> SLM();
Ref<TouchManager> TM();
Ref<RacketListManager> RLM();
// The challenge scene's stock and serves, its field, and its shuttle.
Ref<ChallengePlayerManager> CPM();
Ref<ChallengeStageManager> CSM();
Ref<brisken::Ball> ChallengeBall();

}  // namespace CAC
}  // namespace brisken
