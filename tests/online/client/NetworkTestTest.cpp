#include <cstdlib>
#include <filesystem>
#include <optional>

#include "backend/support/ServerProcess.h"
#include "devtools/NetworkTest.h"
#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "online/client/ZedovNetwork.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

enum class BackendKind { Embedded, Shared };

// The backend test screen over the title, against the game's own store or a real server on loopback.
class NetworkTestTest : public GameTest, public testing::WithParamInterface<BackendKind> {
protected:
    void SetUp() override {
        if (GetParam() == BackendKind::Shared) {
            server.emplace((std::filesystem::path(dataFolder.Path()) / "server.sqlite").string());
            options.backendUrl = server->Url();
            setenv("BRISKEN_APP_KEY", ServerProcess::APPLICATION_KEY, 1);
        }
        GameTest::SetUp();
        StepSeconds(4);  // the title's own request for the time
        Log::SetEnabled(true);
        Instantiate(BuildNetworkTest, SceneManager::Instance()->GetSceneObject(SceneType::TITLE));
        test = FindByType<NetworkTest>();
        ASSERT_TRUE(test);
    }

    void TearDown() override {
        Log::SetEnabled(false);
        GameTest::TearDown();
        unsetenv("BRISKEN_APP_KEY");
    }

    // What the button's chain logged, once the client has answered.
    std::string Press(void (NetworkTest::*click)()) {
        testing::internal::CaptureStderr();
        ((*test).*click)();
        Step();
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the backend's answer");
        Step(2);
        return testing::internal::GetCapturedStderr();
    }

    std::optional<ServerProcess> server;
    Ref<NetworkTest> test;
};

TEST_P(NetworkTestTest, EachButtonRunsItsRequestAndLogsHowItEnded) {
    constexpr char SUCCEEDED[] = "info: 通信成功\n";
    EXPECT_THAT(Press(&NetworkTest::ClickTime), HasSubstr(SUCCEEDED));
    // Set by the backend, the clock moves on, and the screen follows it.
    const std::string clock = test->clockText->GetText();
    StepSeconds(1.1f);
    EXPECT_NE(test->clockText->GetText(), clock);
    EXPECT_EQ(test->clockText->GetText(), ZedovNetwork::Instance()->GetClock().Format("HH:mm:ss"));
    EXPECT_THAT(Press(&NetworkTest::ClickSignUp), HasSubstr(SUCCEEDED));
    EXPECT_THAT(ZedovNetwork::Instance()->myData.userName, ContainsRegex("^てすと[0-9]+$"));
    EXPECT_THAT(Press(&NetworkTest::ClickLogin), HasSubstr(SUCCEEDED));

    // No record has that code: NOT_FOUND, which the log counts as a success. The code itself is never printed.
    test->takeOverId = "NOSUCHCODE42";
    const std::string takeOver = Press(&NetworkTest::ClickTakeOver);
    EXPECT_THAT(takeOver, HasSubstr(SUCCEEDED));
    EXPECT_THAT(takeOver, Not(HasSubstr("NOSUCHCODE42")));

    EXPECT_THAT(Press(&NetworkTest::ClickUpdate), HasSubstr(SUCCEEDED));
    EXPECT_THAT(Press(&NetworkTest::ClickFindRival), HasSubstr(SUCCEEDED));
    EXPECT_THAT(Press(&NetworkTest::ClickBattleResult), HasSubstr(SUCCEEDED));

    const std::string profile = Press(&NetworkTest::ClickGetProfileRanking);
    EXPECT_THAT(profile, HasSubstr(SUCCEEDED));
    // Prefectures, subjects and clubs, each with its total first.
    EXPECT_THAT(profile, ContainsRegex("info: 全体数:[0-9]+\n(.+:[0-9]+\n)*\ninfo: 全体数:[0-9]+\n(.+:[0-9]+\n)*\n"
                                       "info: 全体数:[0-9]+\n"));

    const std::string daily = Press(&NetworkTest::ClickGetDailyRanking);
    EXPECT_THAT(daily, HasSubstr(SUCCEEDED));
    EXPECT_THAT(daily, HasSubstr("info: 順位:\n1:"));
    EXPECT_THAT(daily, HasSubstr(ZedovNetwork::Instance()->myData.userName + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Backends, NetworkTestTest, testing::Values(BackendKind::Embedded, BackendKind::Shared),
                         [](const auto& info) { return info.param == BackendKind::Embedded ? "Embedded" : "Shared"; });

}  // namespace
}  // namespace brisken
