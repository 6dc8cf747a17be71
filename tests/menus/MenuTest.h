#pragma once

#include "data/GameSaveData.h"
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"

namespace brisken {

// A player who has had the first gift and read every help. Offline, so that no ad comes between two screens.
class MenuTest : public GameTest {
protected:
    MenuTest() { options.isOffline = true; }

    void BeforeStart() override {
        for (const char* key :
             {"PREF_YOYAKU_POINT_PRESENT", "DEFINE_FIRST_HELP_TITLE", "DEFINE_FIRST_HELP_RACKETSELECT",
              "DEFINE_FIRST_HELP_AREASELECT", "MAIN_GAME_TUTORIAL"}) {
            Prefs::SetInt(key, 1);
        }
    }

    void SetUp() override {
        GameTest::SetUp();
        driver->DismissPopups();
    }

    void RestartAtTitle() {
        Prefs::Save();
        Step();
        Restart();
        driver->DismissPopups();
    }

    // Checks that nothing is about to change it.
    std::string SettledScene() {
        StepSeconds(2);
        return screen_reader::SceneName();
    }
};

}  // namespace brisken
