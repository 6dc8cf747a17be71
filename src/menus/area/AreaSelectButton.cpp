/*
 * Keeps a course button's lock, picture and new mark in step with the saved progress. The lock
 * object's active state is itself the record that IsUnlock reads.
 */
#include "menus/area/AreaSelectButton.h"

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "menus/Thumbnail.h"
#include "rally/field/StageListManager.h"

namespace brisken {

void AreaSelectButton::OnEnable() {
    // "ButtonArea6" gives 6, so the button stays locked while the highest area reached is 5 or
    // less. A name without a number gives 0.
    buttonNo = strings::ParseInt(strings::Replace(node.Name(), NAME_PREFIX, "")).value_or(0);
    if (lockObj) lockObj.SetActive(GameSaveData::GetHighestReachingArea() < buttonNo);
}

void AreaSelectButton::SetData(int course) {
    thumbnail->Show(StageListManager::Instance()->GetThumbnail(GameDataParams::arraySingleModeCourtNo.at(course)));
}

void AreaSelectButton::Unlock() {
    if (lockObj) lockObj.SetActive(false);
}

void AreaSelectButton::SetNew(int no, bool unlock) {
    NewObj.SetActive(unlock && Prefs::GetInt("AREA_PLAYED" + std::to_string(no)) == 0);
}

}  // namespace brisken
