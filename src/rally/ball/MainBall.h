#pragma once

#include "rally/ball/Ball.h"

namespace brisken {

// The shuttle of a match: judged against the field's courts, and scoring on the match's boards.
class MainBall : public Ball {
public:
    void Init(Ref<DeskScript> desk);

    void OnCollisionEnter(const Collision& contact) override;
};

}  // namespace brisken
