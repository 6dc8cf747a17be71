#include "menus/MenuTest.h"
#include "online/screens/Scene_Online.h"

namespace brisken {
namespace {

using OnlineSceneTest = MenuTest;

// Offline, the status check fails and the failure dialog leads home, by its button or by the back key.
TEST_F(OnlineSceneTest, TheSlotIsTheOnlineSceneAndAFailedStartLeadsToTheTitle) {
    GoTo(SceneType::ONLINE_BATTLE);
    EXPECT_TRUE(FindByType<Scene_Online>());
    Play("tap ClickHide\nuntil scene TITLE");
    EXPECT_FALSE(FindByType<Scene_Online>());

    GoTo(SceneType::ONLINE_BATTLE);
    Play("until text \"接続できませんでした\"\nwait 0.3\nback\nuntil scene TITLE");
    EXPECT_FALSE(FindByType<Scene_Online>());
}

}  // namespace
}  // namespace brisken
