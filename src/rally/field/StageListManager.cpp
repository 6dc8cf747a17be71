/*
 * Instantiates stages by number, either for play or as cached specimens.
 */
#include "rally/field/StageListManager.h"

#include "rally/field/StageScript.h"

namespace brisken {

Ref<StageScript> StageListManager::GetStagePref(int no) {
    if (!shelf) {
        shelf = node.AddChild("Specimens");
        // The shelf is switched off before a specimen is put on it, so none becomes active in the
        // scene.
        shelf.SetActive(false);
        stageListPref.resize(stageDataList.size());
    }
    if (!stageListPref.at(no)) stageListPref[no] = InstantiateObj(no, {}, {}, shelf);
    return stageListPref[no];
}

Ref<StageScript> StageListManager::InstantiateObj(int no, Vec3 pos, Quat rot, Node parent) {
    return Instantiate("Stage/" + stageDataList.at(no).resName, pos, rot, parent).Get<StageScript>();
}

}  // namespace brisken
