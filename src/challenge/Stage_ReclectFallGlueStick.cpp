#include "challenge/Stage_ReclectFallGlueStick.h"

#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeKit.h"
#include "challenge/ChallengeObj.h"

namespace brisken {

void Stage_ReclectFallGlueStick::OnCreate() {
    glueStickClear.assign(glueStick.size(), {});
}

// A stick once recorded is never looked at again, so the wall's count going back to 0 with the next shuttle leaves
// it good.
void Stage_ReclectFallGlueStick::OnUpdate() {
    for (size_t i = 0; i < glueStick.size(); ++i) {
        const Ref<ChallengeObj>& stick = glueStick[i];
        if (!stick || glueStickClear[i] || !(stick->IsFall() || stick->IsDrop())) continue;
        if (wall && wall->GetHitCnt() > 0) {
            glueStickClear[i] = stick;
        } else {
            ChallengeKit::RaiseNg();
        }
    }
}

}  // namespace brisken
