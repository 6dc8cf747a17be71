/*
 * Readies a stage for each match: it hangs the night fade on the camera, refreshes the scenery and
 * swaps in another random set of props.
 */
#include "rally/field/StageScript.h"

#include "engine/render/Camera.h"
#include "rally/CAC.h"
#include "rally/field/MainFieldManager.h"
#include "rally/field/RandomIndex.h"
#include "rally/scenery/SingleOnlyStageObject.h"

namespace brisken {

void StageScript::Init() {
    if (IS_NIGHT && nightFade) {
        nightFade.SetParent(CAC::MFM()->StageCamera()->node, false);
        nightFade.SetLocalPosition({});
        nightFade.SetLocalRotation({});
    }
    // The stage is kept from one match to the next, whoever plays it.
    for (const auto& scenery : node.GetAllInChildren<SingleOnlyStageObject>(true)) scenery->Refresh();
    RandomObjectPattern();
}

void StageScript::RandomObjectPattern() {
    // A stage without patterns or an anchor simply goes without.
    if (OBJECT_PATTERN_LIST.empty() || !OBJECT_ANCHOR) return;
    patternObj.Destroy();
    patternNo = RandomIndexOtherThan(patternNo, static_cast<int>(OBJECT_PATTERN_LIST.size()));
    patternObj = Instantiate(OBJECT_PATTERN_LIST[patternNo], OBJECT_ANCHOR);
}

void StageScript::OnDestroy() {
    // Init may have moved the fade under the camera, where it would outlive the stage.
    nightFade.Destroy();
}

}  // namespace brisken
