#pragma once

#include "engine/render/Screen.h"
#include "frame/SceneManager.h"
#include "frame/kit/Kit.h"
#include "support/GameTest.h"

namespace brisken {

// The running game on a blank page of its own, so that no real screen takes part.
class FrameTest : public GameTest {
protected:
    static constexpr SceneType BLANK = SceneType::TORMUND;

    void BeforeStart() override {
        Templates::Register("Scene_Title", [](Node) {});
    }

    void SetUp() override {
        GameTest::SetUp();
        GoTo(BLANK);
        page = Slots().GetSceneObject(BLANK);
    }

    static SceneManager& Slots() { return *SceneManager::Instance(); }

    // Counts its calls in `calls`, under its name.
    Action Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    Node page;
    std::vector<std::string> calls;
};

}  // namespace brisken
