/*
 * Fills one grid tile according to where its number falls against the stage count, and forwards
 * its clicks with that number to the callback it was given.
 */
#include "menus/multi/TableSelectButton.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiButtonController.h"
#include "menus/Thumbnail.h"
#include "rally/field/StageListManager.h"

namespace brisken {

void TableSelectButton::SetData(int no, ButtonCallBack callBack, bool) {
    const Ref<StageListManager> stages = StageListManager::Instance();
    const int randomNo = stages->GetStageNum();
    randomAnchor.SetActive(no == randomNo);
    comingSoonAnchor.SetActive(no > randomNo);
    if (no > randomNo) {
        name->SetText("カミングスーン");
        // Leaves before the click event is added, so the filler tile does not react to a press.
        return;
    }

    if (no == randomNo) {
        name->SetText("ランダム\nコート");
    } else {
        thumbnail->Show(stages->GetThumbnail(no));
        // Breaks the line before "コート", so "赤コート" is shown on two lines.
        name->SetText(strings::Replace(stages->GetStageName(no), "コート", "\nコート"));
    }
    buttonCallBack = std::move(callBack);
    frame->AddClickEvent({this, &TableSelectButton::ClickTile, no});
}

void TableSelectButton::ClickTile(int no) {
    buttonCallBack(no);
}

}  // namespace brisken
