#pragma once

#include <string>

#include "frame/SingletonCustom.h"

namespace brisken {

class ChallengeBall;

// The challenge's stock, time and serves: it serves the shuttle again once everything rests.
class ChallengePlayerManager : public SingletonCustom<ChallengePlayerManager> {
public:
    Ref<ChallengeBall> BallObj() const { return ball; }
    Ref<ChallengeBall> GetBall() const { return ball; }
    void SetCustomText(const std::string& _text);

protected:
    Ref<ChallengeBall> ball;
};

}  // namespace brisken
