/*
 * Opens the backend test screen without a network and checks what it logs and shows. SetUp puts
 * the screen over the title and steps once, so that its texts are filled before a test reads them.
 * The tests then change the network object's records directly and step a frame to see them shown.
 * The last one leaves this screen and reaches another through the online scene, which offers it in
 * a developer build alone.
 */
#include "devtools/NetworkTest.h"

#include <fmt/core.h>

#include "devtools/OnlineDebugAccessFailed.h"
#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "menus/MenuTest.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/Scene_Online.h"

namespace brisken {
namespace {

using testing::HasSubstr;
using testing::Not;

// The backend test screen over the title, offline, so that every request fails.
class NetworkTestOfflineTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Instantiate(BuildNetworkTest, SceneManager::Instance()->GetSceneObject(SceneType::TITLE));
        test = FindByType<NetworkTest>();
        ASSERT_TRUE(test);
        Step();
    }

    Ref<NetworkTest> test;
};

TEST_F(NetworkTestOfflineTest, AFailedRequestLogsItsFailureWhicheverKindOfResultItHas) {
    Log::SetEnabled(true);
    for (auto click : {&NetworkTest::ClickTime, &NetworkTest::ClickFindRival, &NetworkTest::ClickGetProfileRanking,
                       &NetworkTest::ClickGetDailyRanking}) {
        // Capture begins before the click, so that nothing the request logs is missed, and ends in
        // each round, so that one handler's failure can't pass for the next one's.
        testing::internal::CaptureStderr();
        ((*test).*click)();
        // One frame goes by before the access flag is polled; a flag not yet raised would look
        // like a finished request.
        Step();
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the failure");
        Step(2);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_THAT(logged, HasSubstr("info: 通信失敗\n"));
        EXPECT_THAT(logged, Not(HasSubstr("通信成功")));
    }
    Log::SetEnabled(false);
}

TEST_F(NetworkTestOfflineTest, TheRecordsAndTheClockAreWrittenAfreshEveryFrame) {
    UserData& rival = ZedovNetwork::Instance()->rivalData;
    // The tag in the name must appear as typed. Were it taken as markup, PlainText would lose it
    // and the name would be 赤 alone.
    rival.userName = "<color=#FF0000>赤";
    rival.battleWin = 12;
    rival.platform = UserData::PLATFORM::iOS;
    rival.loginTime = *DateTime::Parse("2027/01/05 10:00:00");
    Step();
    const std::string shown = test->rivalDataText->PlainText();
    // The number of line breaks is fixed, so a row that is lost or split shows up here.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 19);
    EXPECT_THAT(shown, HasSubstr("名前:<color=#FF0000>赤\n"));
    EXPECT_THAT(shown, HasSubstr("勝数:12\n"));
    EXPECT_THAT(shown, HasSubstr("ログイン:2027/01/05\n"));
    EXPECT_THAT(shown, HasSubstr("機種:iOS\n"));

    rival.battleWin = 13;
    ZedovNetwork::Instance()->myData.userName = "わたし";
    Step();
    EXPECT_THAT(test->rivalDataText->PlainText(), HasSubstr("勝数:13\n"));
    EXPECT_THAT(test->myDataText->PlainText(), HasSubstr("名前:わたし\n"));
    EXPECT_EQ(test->clockText->GetText(), ZedovNetwork::Instance()->GetClock().Format("HH:mm:ss"));
    // Offline the clock stands until a request sets it.
    ZedovNetwork::Instance()->clock.clockTime = *DateTime::Parse("2027/02/03 21:07:09");
    // Since the clock stands still offline, a step shows exactly the time that was set, and the
    // text can be compared to the second.
    Step();
    EXPECT_EQ(test->clockText->GetText(), "21:07:09");
}

TEST_F(NetworkTestOfflineTest, ATypedTakeOverCodeIsSentButOnlyItsLengthShows) {
    EXPECT_EQ(test->takeOverId, "");  // the setting's, empty unless set
    EXPECT_EQ(test->takeOverMask->GetText(), "引き継ぎコードなし");
    driver->TapAt(Vec2(test->takeOverField->node.Position()));
    StepSeconds(0.2f);
    driver->Type("SECRET7");
    Step(2);
    EXPECT_EQ(test->takeOverId, "SECRET7");
    // One dot for each of the seven characters.
    EXPECT_EQ(test->takeOverMask->GetText(), "●●●●●●●");
    // The dump is searched as well, so the code can't show up in another text on the screen.
    EXPECT_THAT(driver->Dump(), Not(HasSubstr("SECRET7")));
}

// Only a developer build registers the screen and gives the online scene its switch and its way in.
TEST_F(NetworkTestOfflineTest, TheSwitchAndTheWayInExistInADeveloperBuildAlone) {
    // SetUp's screen goes first, so that the ones found below can only have come from the online
    // scene.
    test->node.Destroy();
    GoTo(SceneType::ONLINE_BATTLE);
    const Ref<Scene_Online> scene = FindByType<Scene_Online>();
    EXPECT_EQ(static_cast<bool>(Templates::Find("NetworkTest")), HasDeveloperTools());
    EXPECT_EQ(static_cast<bool>(scene->debugFailed), HasDeveloperTools());
    // A normal build has nothing further to try: both checks above expect the screen and the
    // switch to be absent.
    if (!HasDeveloperTools()) return;

    const Ref<OnlineDebugAccessFailed> failed = scene->debugFailed;
    Step();
    EXPECT_EQ(failed->text->GetText(), "通信失敗：OFF");
    Play("tap ClickSwitch");
    Step();
    EXPECT_TRUE(failed->DebugFailedFlg);
    EXPECT_EQ(failed->text->GetText(), "通信失敗：ON");
    Play("tap ClickOpen");
    EXPECT_TRUE(FindByType<NetworkTest>());
    Play("tap ClickClose");
    Step(2);
    EXPECT_FALSE(FindByType<NetworkTest>());

    // The back key closes the screen alone, and then belongs to the scene again.
    Play("tap ClickOpen\nback");
    Step(2);
    EXPECT_FALSE(FindByType<NetworkTest>());
    // The online scene is the top layer again, so the back key closed the test screen without also
    // leaving the scene.
    EXPECT_TRUE(SceneManager::Instance()->IsTopLayer({scene, &Scene_Online::LayerEnd}));
}

}  // namespace
}  // namespace brisken
