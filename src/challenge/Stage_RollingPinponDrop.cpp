#include "challenge/Stage_RollingPinponDrop.h"

#include "challenge/ChallengeObj.h"
#include "engine/core/Time.h"

namespace brisken {

void Stage_RollingPinponDrop::OnUpdate() {
    // Frame steps go on while the game is paused; the piece stands still then, as the physics does.
    if (Time::Scale() > 0) node.Rotate({x, y, z});
    for (const Ref<ChallengeObj>& stick : sticklist) {
        if (stick && stick->IsFall() && stick->node.Parent() != node.Parent()) stick->node.SetParent(node.Parent());
    }
}

}  // namespace brisken
