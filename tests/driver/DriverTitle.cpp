/*
 * Clears the title by closing one popup a round, with ten frames between rounds for the game to
 * react. It returns after a round in which the title is ready and no close button shows, and
 * throws after 200 rounds.
 */
#include <algorithm>

#include "driver/Driver.h"
#include "frame/SceneManager.h"
#include "menus/title/Scene_Title.h"

namespace brisken {

void Driver::DismissPopups() {
    constexpr std::string_view CLOSE_BUTTONS[] = {"ClickCloseGetPointDialog", "CloseListDialog", "ClickCloseGift",
                                                  "ClickClose"};
    constexpr int MAX_ROUNDS = 200, FRAMES_A_ROUND = 10;

    WaitForScene("TITLE");
    const Ref<Scene_Title> title = SceneManager::Instance()->GetSceneObject(SceneType::TITLE).Get<Scene_Title>();
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        bool isClear = title->IsLoginBonusFinished() && title->IsActive();
        for (const screen_reader::ButtonView& view : screen_reader::TappableButtons()) {
            if (std::ranges::none_of(CLOSE_BUTTONS, [&](std::string_view name) { return view.HasName(name); }))
                continue;
            Click(view);
            isClear = false;
            // One click a round: the list of buttons was read before it and may be out of date
            // afterwards.
            break;
        }
        if (isClear) return;
        Step(FRAMES_A_ROUND);
    }
    throw DriveError("the title's popups did not close");
}

}  // namespace brisken
