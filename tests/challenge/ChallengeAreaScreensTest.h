#pragma once

#include <cstdlib>
#include <functional>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace brisken {

struct ScreenSize {
    int width, height;
};

inline const auto SCREEN_SIZES = testing::Values(ScreenSize{750, 1334}, ScreenSize{1080, 2340}, ScreenSize{768, 1024});

inline std::string ScreenSizeName(const testing::TestParamInfo<ScreenSize>& size) {
    return fmt::format("{}x{}", size.param.width, size.param.height);
}

// An area's stages on every shape of screen, on top of the area's fixture that can play each to its clear. With
// BRISKEN_SHOT_DIR set it leaves pictures of each stage's conditions, start, clear and end there, to be looked at.
template <class ClearTest>
class AreaScreensTest : public ClearTest, public testing::WithParamInterface<ScreenSize> {
protected:
    AreaScreensTest() {
        this->options.screenWidth = GetParam().width;
        this->options.screenHeight = GetParam().height;
    }

    void Shoot(int no, const char* moment) {
        const char* folder = std::getenv("BRISKEN_SHOT_DIR");
        if (!folder) return;
        this->driver->Shot(fmt::format("{}/area{}_{}_{}_{}x{}.png", folder, this->area + 1, no, moment,
                                       GetParam().width, GetParam().height));
    }

    // Each stage's conditions can be read and every thing `watched` lists (the stage's objects when empty) is in view
    // when play starts; then on to its clear.
    template <class Row>
    void LookAtEveryStage(const std::vector<Row>& stages, const std::function<std::vector<Node>()>& watched = {}) {
        for (int no = 0; no < static_cast<int>(stages.size()); ++no) {
            SCOPED_TRACE(stages[no].name);
            GameSaveData::SetSelectChallengeAreaNo(this->area);
            GameSaveData::SetSelectChallengeStageNo(no);
            this->GoTo(SceneType::CHALLENGE);
            this->driver->WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); },
                                    3, "the conditions");
            this->StepSeconds(1.2f);
            EXPECT_TRUE(screen_reader::ShowsText(this->Stage().clearConditions));
            Shoot(no, "conditions");
            this->driver->Tap("ClickClearConditionsDialog");
            this->driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
            this->StepSeconds(0.5f);
            std::vector<Node> things;
            if (watched) {
                things = watched();
            } else {
                for (const auto& obj : this->Stage().objList) things.push_back(obj->node);
            }
            const Camera& camera = *ChallengeStageManager::Instance()->StageCamera();
            for (const Node& thing : things) {
                const Vec3 seen = camera.WorldToScreen(thing.Position());
                EXPECT_TRUE(seen.x > 0 && seen.x < Screen::Width() && seen.y > 0 && seen.y < Screen::Height())
                    << thing.Name() << " at " << seen.x << ", " << seen.y;
            }
            Shoot(no, "start");
            // The desk as the clear leaves it, and then the result over it.
            bool isShot = false;
            this->watcher = [this, no, &isShot] {
                if (isShot || !Scene_Challenge::IsStageClear) return;
                isShot = true;
                Shoot(no, "cleared");
            };
            this->PlayToClear(no);
            this->watcher = {};
            this->StepSeconds(1);
            Shoot(no, "end");
        }
    }
};

}  // namespace brisken
