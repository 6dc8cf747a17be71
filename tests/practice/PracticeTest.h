/*
 * Base for the practice tests: GoTo asks for a scene and steps until it has come.
 */
#pragma once

#include "frame/SceneManager.h"
#include "support/GameTest.h"

namespace brisken {

class PracticeTest : public GameTest {
protected:
    void GoTo(SceneType scene) {
        SceneManager::Instance()->NextScene(scene);
        driver->WaitUntil([scene] { return SceneManager::Instance()->CheckNowScene(scene); });
    }
};

}  // namespace brisken
