#include "engine/scene/Templates.h"
#include "frame/DM.h"
#include "match/CharacterManager.h"
#include "match/PauseManager.h"
#include "match/PointGetProduction.h"
#include "menus/Scene_Help.h"
#include "promotion/AdManager.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using SceneChangeResetsTest = GameTest;

// The scene change clears what the old slot left over itself in this order, before gravity and sound effects.
TEST_F(SceneChangeResetsTest, TheGameHandsTheSceneManagerItsResetsInOrder) {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    const std::vector<Action> expected{
        {Scene_Help::Instance(), &Scene_Help::CloseHelp, LayerCloseType::CHANGE_SCENE},
        {DM::Instance(), &DM::DialogClose, LayerCloseType::CHANGE_SCENE},
        {PointGetProduction::Instance(), &PointGetProduction::ResetProduction},
        {scenes, &SceneManager::ClearLayers},
        {AdManager::Instance(), &AdManager::SceneReset},
        {CharacterManager::Instance(), &CharacterManager::SceneReset},
        {PauseManager::Instance(), &PauseManager::SceneReset},
    };
    EXPECT_TRUE(scenes->SceneChangeResets() == expected);
}

// A new main scene keeps the first ad hub, which outlives it, and its resets must reach that one.
TEST_F(SceneChangeResetsTest, AReloadedMainSceneResetsTheAdHubThatStays) {
    const Ref<AdManager> firstHub = AdManager::Instance();
    const Ref<SceneManager> firstScenes = SceneManager::Instance();
    Scenes::Load("Scene_Main");
    driver->WaitUntil([&] { return SceneManager::Instance() && SceneManager::Instance() != firstScenes; });
    driver->WaitForScene("TITLE");
    EXPECT_EQ(AdManager::Instance(), firstHub);
    const auto& resets = SceneManager::Instance()->SceneChangeResets();
    ASSERT_EQ(resets.size(), 7u);
    EXPECT_TRUE(resets[4] == Action(firstHub, &AdManager::SceneReset));
}

}  // namespace
}  // namespace brisken
