/*
 * Keeps the real total apart from the number on screen: UpdateDisplay fetches the first, and
 * OnUpdate moves the second towards it. Enabling skips the roll.
 */
#include "menus/HavePointDisplay.h"

#include "data/GameSaveData.h"
#include "devtools/DebugManager.h"
#include "engine/ui/Text.h"
#include "frame/DM.h"

namespace brisken {

void HavePointDisplay::UpdateDisplay() {
    havePoint = GameSaveData::GetHavePoint();
}

void HavePointDisplay::ClickDebug() {
    if (!DebugManager::Instance()->IsDebug()) return;
    GameSaveData::AddHavePoint(5000);
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "5000Pを\n獲得しました"});
    UpdateDisplay();
}

void HavePointDisplay::OnEnable() {
    UpdateDisplay();
    Show(havePoint);
}

void HavePointDisplay::OnUpdate() {
    constexpr int FAST_STEP = 9;
    // A gap of 20 closes in steps of 9, 9, 1 and 1, so the count cannot overshoot.
    const int gap = havePoint - showHavePoint;
    if (gap == 0) return;
    const int step = std::abs(gap) >= FAST_STEP ? FAST_STEP : 1;
    Show(showHavePoint + (gap > 0 ? step : -step));
}

void HavePointDisplay::Show(int point) {
    showHavePoint = point;
    havePointText->SetText(std::to_string(point) + addText);
}

}  // namespace brisken
