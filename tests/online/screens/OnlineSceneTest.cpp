#include "menus/MenuTest.h"
#include "online/screens/Scene_Online.h"

namespace brisken {
namespace {

using OnlineSceneTest = MenuTest;

// Until its pages are built, the slot stands behind the coming-soon page, which must still lead home.
TEST_F(OnlineSceneTest, TheSlotIsTheOnlineSceneAndItsReturnButtonLeadsToTheTitle) {
    GoTo(SceneType::ONLINE_BATTLE);
    EXPECT_TRUE(FindByType<Scene_Online>());
    Play("tap ClickReturnButton\nuntil scene TITLE");
    EXPECT_FALSE(FindByType<Scene_Online>());
}

}  // namespace
}  // namespace brisken
