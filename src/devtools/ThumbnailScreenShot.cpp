/*
 * Saves a named picture of the match when the key is pressed. Enabling the component picks the
 * file name from the game mode; a press works out the capture rectangle and passes it to
 * ScreenShotManager, with ScreenShotBeforeAfter as the callback that hides and shows the listed
 * objects.
 */
#include "devtools/ThumbnailScreenShot.h"

#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "promotion/ScreenShotManager.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

constexpr Key CAPTURE_KEY{'K'};

}  // namespace

void ThumbnailScreenShot::OnEnable() {
    NameAfterMatch();
}

// Other modes keep the name that they find.
void ThumbnailScreenShot::NameAfterMatch() {
    using Mode = GameSaveData::MainGameMode;
    switch (GameSaveData::GetSelectMainGameMode()) {
        case Mode::SINGLE:
            // Without a manager the earlier name stays.
            if (MainGameManager::Exists()) {
                texName = "single_area_" + std::to_string(MainGameManager::Instance()->SingleAreaNum());
            }
            break;
        case Mode::MULTI: texName = "multi_desk_" + std::to_string(GameSaveData::GetSelectDeskNo()); break;
        default: break;
    }
}

void ThumbnailScreenShot::OnUpdate() {
    if (!Input::WasKeyPressed(CAPTURE_KEY)) return;
    // A run goes on from area to area without leaving the slot, so the name is brought up to date.
    if (GameSaveData::GetSelectMainGameMode() == GameSaveData::MainGameMode::SINGLE) NameAfterMatch();
    // On a 750 by 1334 screen the rectangle starts at (18, 66) and measures 712 by 1267, as the
    // casts drop the fractions.
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    ScreenShotManager::Instance()->ScreenShot(
        {this, &ThumbnailScreenShot::ScreenShotBeforeAfter}, {},
        static_cast<int>((width - width * CAPTURE_WIDTH) * 0.5f), static_cast<int>(height - height * CAPTURE_HEIGHT),
        static_cast<int>(width * CAPTURE_WIDTH), static_cast<int>(height * CAPTURE_HEIGHT), texName,
        ScreenShotManager::IMAGE_FORMAT_TYPE::JPEG);
}

// Afterwards each listed object is switched on, even one that was inactive before, so only active
// ones belong in the list.
void ThumbnailScreenShot::ScreenShotBeforeAfter(bool _before) {
    Log::Info(_before ? "撮影前" : "撮影後");
    for (const Node& object : hideObj) {
        if (object) object.SetActive(!_before);
    }
}

}  // namespace brisken
