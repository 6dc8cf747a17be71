#pragma once

#include <memory>

#include "driver/Bot.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaBallToss.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaCapsuleList.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaRacket.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "support/GameTest.h"

namespace brisken {

// Starts the show as the scene does on the slot's activation, before any frame step.
class GachaShowStarter : public Component {
public:
    Ref<GachaManager> manager;

    void OnEnable() override {
        manager->Init();
        manager->GameStart();
    }
};

// The gacha's slot with only its show on the desk. The scene is there for the racket to reach the show through, but
// stands still: the tests drive the show as the scene would.
class GachaShowTest : public GameTest {
protected:
    static constexpr float TOSS_SECONDS = GachaBallToss::FIRST_WAIT + GachaBallToss::TRAIL_OFF_WAIT;
    static constexpr float TOSS_EVERY = GachaBallToss::TRAIL_OFF_WAIT + GachaBallToss::NEXT_WAIT;

    void SetUp() override {
        GameTest::SetUp();
        Templates::Register("Scene_Gacha", [](Node root) {
            const auto scene = root.Add<Scene_Gacha>();
            scene->SetEnabled(false);
            root.Add<GachaShowStarter>()->manager = gacha_templates::AddGachaShow(root, scene).manager;
        });
        GoTo(SceneType::GACHA);
        manager = FindByType<GachaManager>();
        ASSERT_TRUE(manager);
    }

    GachaBall& Shuttle() { return *manager->ball; }
    GachaRacket& Player() { return *manager->racket; }
    Node Slot() { return SceneManager::Instance()->GetSceneObject(SceneType::GACHA); }

    void LetBotPlay(uint64_t seed = 0) {
        driver->SetBot([bot = std::make_shared<Bot>(BotOptions{.seed = seed})] { bot->Play(); });
    }

    // The scene is told of a hit through Scene_Gacha::Shot, which stands still here: the smash effect shows it.
    bool WasHit() { return Shuttle().IsSmash() && Shuttle().IsShown(); }

    // Waits for the bot's hit within that many tosses; false when it missed them all.
    bool WaitForHit(int tosses) {
        const float patience = TOSS_SECONDS + TOSS_EVERY * static_cast<float>(tosses - 1) + 1.6f;
        for (int frame = Time::FramesIn(patience); frame > 0; --frame) {
            if (WasHit()) return true;
            Step();
        }
        return false;
    }

    Ref<GachaManager> manager;
};

}  // namespace brisken
