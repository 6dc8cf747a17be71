/*
 * Builds the table grid once, marks a tile and passes the marked one to Scene_MultiMenu when the
 * player decides. Whether presses count depends on that screen's layer and its isEndScene, as this
 * class has no layer of its own.
 */
#include "menus/multi/CourtSelectManager.h"

#include "data/PrefsAccess.h"
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "frame/scroll/ScrollManager.h"
#include "frame/widgets/UiButtonController.h"
#include "menus/MenuFlow.h"
#include "menus/multi/Scene_MultiMenu.h"
#include "menus/multi/TableSelectButton.h"
#include "rally/field/StageListManager.h"

namespace brisken {

void CourtSelectManager::CreateTiles() {
    constexpr int ROW_NUM = 2;
    // Both OnStart and Init call this, and whichever comes first builds the tiles.
    if (!selectBtnList.empty()) return;

    const int withRandom = StageListManager::Instance()->GetStageNum() + 1;
    // Rounds up to full columns. With 12 stages the random tile makes 13, so 14 tiles fill 7
    // columns, and tile 5 sits in column 2, row 1.
    const int count = withRandom + withRandom % ROW_NUM;
    const Vec3 pitch = btnCreateSpanAnchor.LocalPosition();
    for (int no = 0; no < count; ++no) {
        const int column = no / ROW_NUM;
        const Node tile = Instantiate(ResourceName::STAGE_SELECT_BTN, btnCreateAnchor);
        tile.SetLocalPosition({pitch.x * column, pitch.y * (no % ROW_NUM), 0});
        selectBtnList.push_back(tile.Get<TableSelectButton>());
        selectBtnList.back()->SetData(no, {this, &CourtSelectManager::ClickAreaBtn}, true);
    }
    const int columns = count / ROW_NUM;
    scrollManager->SetEndAnchorPos(-pitch.x * (columns - btnShowColumnNum), 0, 0);
}

void CourtSelectManager::Init() {
    CreateTiles();
    const int randomNo = StageListManager::Instance()->GetStageNum();
    // A tile marked earlier wins over the stored one, because a mark is not saved until the start.
    // The range ends at the random tile, so the filler is never restored.
    SelectArea(befAreaNo >= 0 ? befAreaNo : Prefs::GetIntInRange(Scene_MultiMenu::PREF_SETTING_COURT, 0, randomNo));
}

void CourtSelectManager::SelectArea(int areaNo) {
    befAreaNo = areaNo;
    menu::MoveOnto(selectFrameAnchor, selectBtnList.at(areaNo)->Button()->node);
}

bool CourtSelectManager::IsActive() {
    return sceneMultiMenu->IsActive();
}

bool CourtSelectManager::IsOpen() {
    return TakesPress(IsActive()) && !sceneMultiMenu->isEndScene;
}

void CourtSelectManager::ClickAreaBtn(int areaNo) {
    if (!IsOpen() || scrollManager->IsButtonInvalid()) return;
    SelectArea(areaNo);
    PlayButtonSound();
}

void CourtSelectManager::ClickDecisionBtn() {
    // Needs no check here, as the called method makes the same ones.
    sceneMultiMenu->ClickTableSelectButton(befAreaNo);
}

void CourtSelectManager::ClickLockBtn(int) {
    if (IsOpen()) PlayButtonSound();
}

}  // namespace brisken
