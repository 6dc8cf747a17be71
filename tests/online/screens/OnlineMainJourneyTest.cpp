#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/Store.h"
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/OnlineUser.h"
#include "online/screens/Scene_Online.h"
#include "platform/backend/BackendClient.h"
#include "rally/CAC.h"
#include "rally/MainRacketManager.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/racket/MainRacket.h"

namespace brisken {
namespace {

// The lobby's journeys by touch on the embedded backend, for a player who has read the menus' helps, with the records
// read straight from the backend's store.
class OnlineMainJourneyTest : public MenuTest {
protected:
    OnlineMainJourneyTest() { options.isOffline = false; }

    // The profile page's help, the proposed profile saved as it stands, and the lobby's help.
    void SignUp() {
        GoTo(SceneType::ONLINE_BATTLE);
        Play(CLOSE_HELP);
        Play("until text \"登録する\"\ntap ClickEntry\ntap ClickOk\nuntil text \"対戦相手を探す\"");
        Play(CLOSE_HELP);
        StepSeconds(1.5f);
    }

    // Back from the title by the shortest way, which logs in again and shows what the record grew by.
    void Revisit() {
        Play("tap \"もどる\"\nuntil scene TITLE");
        GoTo(SceneType::ONLINE_BATTLE);
    }

    backend::Record Record(const std::string& objectId) {
        backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
        const auto found = store.Find(backend::Query("UserData").Limit(backend::Query::MAX_LIMIT));
        const auto record = std::ranges::find(found.records, objectId, &backend::Record::objectId);
        EXPECT_NE(record, found.records.end()) << objectId;
        return record == found.records.end() ? backend::Record{} : *record;
    }

    static int Count(const backend::Record& record, std::string_view key) {
        const int* count = record.Find<int>(key);
        return count ? *count : -1;
    }

    void SetWins(int wins) {
        backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
        const std::string me = ZedovNetwork::Instance()->myData.userId;
        const auto saved = store.SaveAsOperator({{"UserData", me, {{"battleWin", wins}}}});
        ASSERT_TRUE(saved.IsOk()) << saved.reason;
    }

    // What the operator sets on the store that the game's own backend keeps.
    void SetNotice(const std::string& message) {
        backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
        const auto found = store.Find(backend::Query("ServerData").Limit(1));
        ASSERT_FALSE(found.records.empty());
        const auto saved = store.SaveAsOperator(
            {{"ServerData", found.records.front().objectId, {{"android_status", 1}, {"android_message", message}}}});
        ASSERT_TRUE(saved.IsOk()) << saved.reason;
    }

    // The away summary's OK, then every reward dialog that it leads to, closed by touch: their headings in order. The
    // summary's close may also bring the house's offer, which stands over the rewards until it is closed.
    std::vector<std::string> CloseSummaryAndRewards() {
        Play("until text \"Pointを\"\ntap \"OK\"\nwait 0.6");
        std::vector<std::string> headings;
        const Ref<OnlineRewardManager> rewards = FindByType<OnlineRewardManager>();
        while (rewards->mRewardDialog.IsActive()) {
            headings.push_back(rewards->mHeadingText->GetText());
            Play("tap CloseDialog\nwait 0.6");
        }
        // The messaging prompt that a won battle's close may bring, once the rewards are closed.
        if (screen_reader::FindButton("ClickClose")) Play("tap ClickClose\nwait 0.3");
        return headings;
    }

    static constexpr char CLOSE_HELP[] = R"(until text "1 / 3"
wait 0.5
tap ClickHide
until text "2 / 3"
wait 0.5
tap ClickHide
until text "3 / 3"
wait 0.5
tap ClickHide
wait 1)";
};

TEST_F(OnlineMainJourneyTest, ABattlesUploadCountsOnBothRecordsOnTheBackend) {
    SignUp();
    Play("tap \"対戦相手を探す\"\nuntil scene MAIN_GAME 60");
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    const std::string me = network->myData.userId, rival = network->rivalData.userId;
    ASSERT_FALSE(rival.empty());
    ASSERT_NE(me, rival);
    const backend::Record rivalBefore = Record(rival);

    Play("bot play SMASH\nuntil text \"もどる\" 900\nbot off\ntap ClickReturnBtn\nuntil scene ONLINE_BATTLE");
    Play("until text \"150Pointを\"");
    const backend::Record rivalAfter = Record(rival), mine = Record(me);
    EXPECT_EQ(Count(rivalAfter, "battleLose"), Count(rivalBefore, "battleLose") + 1);
    EXPECT_EQ(Count(rivalAfter, "battleWin"), Count(rivalBefore, "battleWin"));
    EXPECT_EQ(Count(mine, "battleWin"), 1);
    EXPECT_EQ(Count(mine, "battleLose"), 0);
    EXPECT_EQ(Prefs::GetInt("DEFINE_BATTLE"), 0) << "the result is uploaded once";
}

// Tactics beyond the card's list, such as the rally partner's, are the list's first both on the rival's card and in
// the match.
TEST_F(OnlineMainJourneyTest, ARivalsTacticsBeyondTheListAreTheFirstOnTheCardAndInTheMatch) {
    SignUp();
    backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
    const std::string me = ZedovNetwork::Instance()->myData.userId;
    for (const backend::Record& user :
         store.Find(backend::Query("UserData").Limit(backend::Query::MAX_LIMIT)).records) {
        if (user.objectId == me) continue;
        const auto saved = store.SaveAsOperator({{"UserData", user.objectId, {{"tactics", 4}}}});
        ASSERT_TRUE(saved.IsOk()) << saved.reason;
    }
    Play("tap \"対戦相手を探す\"");
    const Ref<OnlineMain> lobby = FindByType<Scene_Online>()->onlineMain;
    driver->WaitUntil([lobby] { return lobby->StateType == OnlineMain::STATE_TYPE::APPEAR_RIVAL; }, 30, "the rival");
    StepSeconds(0.5f);
    EXPECT_EQ(lobby->rivalUser->textTactics->GetText(), OnlineUserData::TacticsList[0]);
    Play("until scene MAIN_GAME 60");
    EXPECT_EQ(CAC::MRM()->ArrayRacket()[1]->cpuAi->GetTactics(), AiTacticsType::BALANCE);
}

// A pause breaks the reveal off wherever it stands: under the disconnect dialog the picture holds still, the cursor
// where it was on its way to the rival's prefecture and the map as far as it had zoomed.
// A notice posted between the visit's first request and the login that brings the battle's result: the notice's
// continue starts the visit again, which has no battle left to show, and the lobby must still take touches.
TEST_F(OnlineMainJourneyTest, ANoticeMetOnTheWayBackFromABattleLeavesNoBackdropOverTheLobby) {
    SignUp();
    Play("tap \"対戦相手を探す\"\nuntil scene MAIN_GAME 60");
    Play("bot play SMASH\nuntil text \"もどる\" 900\nbot off\ntap ClickReturnBtn\nuntil scene ONLINE_BATTLE");
    Ref<Scene_Online> scene;
    driver->WaitUntil(
        [&] {
            scene = FindByType<Scene_Online>();
            return scene && scene->battleDialog && scene->battleDialog->IsShowDialog();
        },
        30, "the outcome's backdrop");
    // The login that the backdrop came with has not been answered yet.
    SetNotice("まもなく点検を始めます");
    Play("until text \"まもなく点検を始めます\"\ntap \"つづける\"\nuntil text \"対戦相手を探す\"\nwait 2");
    EXPECT_FALSE(scene->battleDialog->IsShowDialog());
    Play("tap ClickProfile\nuntil text \"アカウント削除\"");
}

TEST_F(OnlineMainJourneyTest, APauseFreezesTheRevealWhereItStands) {
    SignUp();
    for (const float pauseAt : {2.5f, 5.f}) {
        SCOPED_TRACE(pauseAt);
        if (pauseAt > 2.5f) {
            Play("tap \"OK\"\nuntil scene TITLE");
            GoTo(SceneType::ONLINE_BATTLE);
            Play("until text \"対戦相手を探す\"\nwait 1");
        }
        Play(fmt::format("tap \"対戦相手を探す\"\nuntil text \"対戦相手を探しています\"\nwait {}\npause\nwait 0.5",
                         pauseAt));
        const Ref<OnlineMain> lobby = FindByType<Scene_Online>()->onlineMain;
        const Node cursor = lobby->japan->target, map = lobby->japan->japan->node;
        const Vec3 at = cursor.LocalPosition(), zoom = map.LocalScale();
        StepSeconds(3);
        EXPECT_EQ(cursor.LocalPosition(), at);
        EXPECT_EQ(map.LocalScale(), zoom);
        EXPECT_NE(Vec2(at.x, at.y), Vec2(-170, 0)) << "not sent home";
    }
}

// The record grows on the backend as other players' matches against the stored profile would make it grow; each
// visit's summary hands over to the rewards that are due, each shown once.
TEST_F(OnlineMainJourneyTest, EachWinCountRacketIsGrantedOnceAsTheRecordGrows) {
    SignUp();
    std::vector<std::string> expected;
    for (const auto& [racket, wins] : GameDataParams::RACKET_UNLOCK_NEED_NUM) {
        (void)racket;
        expected.push_back(fmt::format("{}勝報酬!!", wins));
    }
    ASSERT_EQ(expected.size(), 9u);

    struct Visit {
        int wins;
        size_t firstReward, rewards;
    };
    // 7 wins reach the first, 60 the next two, 5000 the rest; 5001 reach nothing new.
    for (const Visit& visit : {Visit{7, 0, 1}, Visit{60, 1, 2}, Visit{5000, 3, 6}, Visit{5001, 9, 0}}) {
        SCOPED_TRACE(visit.wins);
        SetWins(visit.wins);
        Revisit();
        const std::vector<std::string> due(expected.begin() + static_cast<long>(visit.firstReward),
                                           expected.begin() + static_cast<long>(visit.firstReward + visit.rewards));
        EXPECT_EQ(CloseSummaryAndRewards(), due);
    }
    int ordinal = 0;
    for (const auto& [racket, wins] : GameDataParams::RACKET_UNLOCK_NEED_NUM) {
        (void)wins;
        EXPECT_TRUE(OnlineRewardManager::IsAlreadyGetReward(ordinal++)) << racket;
        EXPECT_TRUE(GameSaveData::IsUnlockRacket(racket)) << racket;
    }
    // The lobby is free to use: no dialog is left over it.
    Play("tap \"もどる\"\nuntil scene TITLE");
}

// The outcome's points and baseline are saved as it opens and its rewards come as it closes: a game closed in
// between leaves the record level with the baseline, so no later summary hands over. The lobby grants the reward
// itself, once, and pays nothing for it.
TEST_F(OnlineMainJourneyTest, ARewardReachedUnderAnOutcomeThatNeverClosedIsGrantedOnceByTheNextLogin) {
    SignUp();
    SetWins(5);
    Prefs::SetInt(OnlineMain::DEFINE_BEFORE_WIN, 5);
    const int points = GameSaveData::GetHavePoint();
    Revisit();
    Play("until text \"5勝0敗\"\nuntil text \"5勝報酬!!\"\nwait 0.5\ntap CloseDialog\nwait 0.6");
    EXPECT_TRUE(OnlineRewardManager::IsAlreadyGetReward(0));
    EXPECT_TRUE(GameSaveData::IsUnlockRacket(41));
    EXPECT_FALSE(OnlineRewardManager::IsAlreadyGetReward(1));
    EXPECT_EQ(GameSaveData::GetHavePoint(), points);

    Revisit();
    Play("until text \"5勝0敗\"\nwait 2");
    EXPECT_FALSE(FindByType<OnlineRewardManager>()->mRewardDialog.IsActive()) << "granted once";
    Play("tap \"もどる\"\nuntil scene TITLE");
}

}  // namespace
}  // namespace brisken
