#pragma once

#include "frame/SingletonCustom.h"

namespace brisken {

class ChallengeObj;
class ChallengeStage;

// The challenge's field: it builds the selected stage and the net on the desk, answers the rackets' and the
// shuttle's questions about courts and serves, and moves the camera after the shuttle.
class ChallengeStageManager : public SingletonCustom<ChallengeStageManager> {
public:
    Ref<ChallengeStage> GetStage() const { return challengeStage; }
    Ref<ChallengeObj> GetObj(Node _obj) const;
    bool IsAllObjStop() const;
    bool IsAllObjStopOrDrop() const;

protected:
    Ref<ChallengeStage> challengeStage;
};

}  // namespace brisken
