/*
 * Runs the online scene against the embedded backend, from the status check at its entry to the
 * hand-over to a match. Enter returns while the status request is still running; UntilAnswered
 * then steps the engine until the answer has been dealt with, and only after that can the page
 * state and the dialogs be read. What decides the first page or dialog is the stored preferences
 * and the ServerData record in the data folder, so a test writes these before it enters. Later
 * steps tap buttons through Play scripts or call the scene and its dialogs directly.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>

#include "backend/Store.h"
#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/AccessAnimation.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/OnlineAccessEraser.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineServerDialog.h"
#include "online/screens/Scene_Online.h"
#include "platform/backend/BackendClient.h"

namespace brisken {
namespace {

using STATE_TYPE = Scene_Online::STATE_TYPE;
using SERVER_DIALOG = OnlineServerDialog::DIALOG_TYPE;

// The online scene on the embedded backend, for a player who has read the menus' helps.
class Scene_OnlineTest : public MenuTest {
protected:
    // The option is set in the constructor because gtest calls it before SetUp.
    Scene_OnlineTest() { options.isOffline = false; }

    // As `brisken-backend status` writes them, for the platform that desktops count as.
    void SetStatus(int status, const std::string& message = "", int version = 1) {
        // Opens the very file that the embedded backend keeps in the data folder, so the scene's
        // own status request reads what is written here.
        backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
        const auto found = store.Find(backend::Query("ServerData").Limit(1));
        // A fatal assertion in a helper ends only the helper: the calling test would run on with
        // the old status.
        ASSERT_FALSE(found.records.empty());
        // The id of the found record goes along, so that the change lands on that record and not
        // on a new one.
        const auto saved = store.SaveAsOperator(
            {{"ServerData",
              found.records.front().objectId,
              {{"android_status", status}, {"android_message", message}, {"android_version", version}}}});
        ASSERT_TRUE(saved.IsOk()) << saved.reason;
    }

    // Returns with the status request still under way. The check is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    Ref<Scene_Online> Enter() {
        GoTo(SceneType::ONLINE_BATTLE);
        const Ref<Scene_Online> scene = FindByType<Scene_Online>();
        EXPECT_TRUE(scene);
        return scene;
    }

    // Until the status check's result has come in and the busy panel has gone.
    void UntilAnswered(Ref<Scene_Online> scene) {
        // Both conditions are needed: the client's flag tells that the request is over, the panel
        // that the scene has taken it down.
        driver->WaitUntil(
            [scene] { return !ZedovNetwork::Instance()->GetAccessFlg() && !scene->accessDialog->IsShow(); });
        // Another 0.6 s lets the page or dialog that the answer opened finish its change before a
        // test reads it.
        StepSeconds(0.6f);
    }
};

TEST_F(Scene_OnlineTest, TheBusyPanelIsUpWhileTheStatusIsAskedThenTheFirstPageOpens) {
    const auto scene = Enter();
    EXPECT_TRUE(scene->accessDialog->IsShow());
    EXPECT_TRUE(scene->accessDialog->node.IsActive());
    UntilAnswered(scene);
    // No profile yet: the player signs up first.
    EXPECT_EQ(scene->StateType, STATE_TYPE::PROFILE);
    EXPECT_EQ(scene->StateTypeBefore, STATE_TYPE::PROFILE);
    EXPECT_TRUE(scene->accessDialog->node.IsActive());  // the client finds it by type all visit
}

TEST_F(Scene_OnlineTest, ARegisteredPlayerStartsInTheLobbyAndTheRankingButtonLogsInFirst) {
    Prefs::SetInt(ZedovNetwork::DEFINE_SIGN_UP, 1);
    auto scene = Enter();
    UntilAnswered(scene);
    EXPECT_EQ(scene->StateType, STATE_TYPE::MAIN);

    // Going by way of the title ends the first visit, so the scene has to be looked up again: the
    // old reference belongs to the page that was left.
    GoTo(SceneType::TITLE);
    Prefs::SetInt(Scene_Online::DEFINE_OPEN_RANKING, 1);
    // The client is reached through Instance and not through the scene, so an id from the first
    // visit could still be there and would spare the login this part is about.
    ZedovNetwork::Instance()->myData.userId.clear();
    scene = Enter();
    UntilAnswered(scene);
    // Without a known user id the lobby's login comes first; its callback opens the rankings.
    EXPECT_EQ(scene->StateType, STATE_TYPE::RANKING);
    // The login runs in the lobby, whose own state must name the page to open afterwards. Without
    // a login it stays NONE, as the next test expects.
    if (scene->onlineMain) {
        EXPECT_EQ(scene->onlineMain->StateType, OnlineMain::STATE_TYPE::RANKING);
    }
}

// With no profile there is nothing to log in with: the title's ranking button opens the rankings at once, as for a
// known player, and the player's own place in the day's ranking is unranked.
TEST_F(Scene_OnlineTest, ANewPlayersRankingButtonOpensTheRankingsWithoutALogin) {
    Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING, 1);
    Play("tap \"ランキング\"\nuntil scene ONLINE_BATTLE\nuntil text \"1位\"\nwait 1");
    const auto scene = FindByType<Scene_Online>();
    EXPECT_EQ(scene->StateType, STATE_TYPE::RANKING);
    EXPECT_FALSE(scene->accessFailedDialog->dialog.IsActiveSelf());
    if (scene->onlineMain) {
        EXPECT_EQ(scene->onlineMain->StateType, OnlineMain::STATE_TYPE::NONE) << "no login";
    }
    Play(
        "tap \"個人ランキング\"\nuntil text \"あなたの順位：ランク外\"\nwait 1\ntap Hide\nwait 1\ntap "
        "ClickReturn\nuntil scene TITLE");
    // Looking at the rankings must not sign the player up or give them an id on the side.
    EXPECT_EQ(Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP), 0);
    EXPECT_TRUE(ZedovNetwork::Instance()->GetUserId().empty());
}

// One server status and what the entry must show for it. An empty panel means that the server
// dialog's frame stays closed.
struct StatusCase {
    const char* name;
    // Version 1 passes and version 2 counts as newer than this program, which is what the
    // OldVersion row relies on with its status of 0.
    int status, version;
    bool failure;  // the failure dialog, which leads to the title
    std::optional<SERVER_DIALOG> panel;
};

class Scene_OnlineStatusTest : public Scene_OnlineTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(Scene_OnlineStatusTest, EachStatusOpensItsDialogAndNoPage) {
    const StatusCase& row = GetParam();
    SetStatus(row.status, "18時までメンテナンス中です", row.version);
    const auto scene = Enter();
    UntilAnswered(scene);

    EXPECT_EQ(scene->StateType, STATE_TYPE::NONE);
    EXPECT_EQ(Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP), 0);
    EXPECT_EQ(scene->accessFailedDialog->dialog.IsActiveSelf(), row.failure);
    EXPECT_EQ(scene->serverDialog->Frame.IsActiveSelf(), row.panel.has_value());
    if (row.panel) {
        EXPECT_EQ(scene->serverDialog->dialogType, *row.panel);
        // The dialog type doubles as the index of its panel, so the order of the enum and of the
        // array must stay the same.
        EXPECT_TRUE(scene->serverDialog->dialog[static_cast<int>(*row.panel)].IsActiveSelf());
    }
    if (row.failure) {
        EXPECT_EQ(scene->accessFailedDialog->FailedType, OnlineAccessFailedDialog::FAILED_TYPE::TITLE);
        Play("tap ClickHide\nuntil scene TITLE");
    }
}

// The function at the end names each case after its row, so that a failure reads as Stop or Notice
// instead of a number. Gtest needs these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Statuses, Scene_OnlineStatusTest,
                         testing::Values(StatusCase{"Stop", 2, 1, true, std::nullopt},
                                         StatusCase{"Notice", 1, 1, false, SERVER_DIALOG::SERVER_MESSAGE},
                                         StatusCase{"OldVersion", 0, 2, false, SERVER_DIALOG::SERVER_VERSION}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene_OnlineTest, TheVersionPanelLeadsToTheStoreAndToTheTitle) {
    SetStatus(0, "", 2);
    const auto scene = Enter();
    UntilAnswered(scene);
    Play("tap ToMarket\nwait 0.5");
    EXPECT_TRUE(scene->serverDialog->Frame.IsActiveSelf());  // it stays open after the store
    // The name is qualified by its type because Scene_Online has a ToTitle as well.
    Play("tap OnlineServerDialog::ToTitle\nuntil scene TITLE");
}

// A notice is to be read, not a stop: continue marks it read and the visit goes on to its first page.
TEST_F(Scene_OnlineTest, ContinueOnANoticeReachesTheFirstPageButOnTheProfileFormOnlyCloses) {
    SetStatus(1, "あすはメンテナンスがあります");
    const auto scene = Enter();
    UntilAnswered(scene);
    EXPECT_EQ(scene->serverDialog->message->GetText(), "あすはメンテナンスがあります");

    Play("tap \"つづける\"");
    UntilAnswered(scene);
    EXPECT_EQ(scene->StateType, STATE_TYPE::PROFILE);
    EXPECT_FALSE(scene->serverDialog->Frame.IsActiveSelf());

    // After a sign-up or an update, continue only closes and the form stays as typed.
    scene->serverDialog->Show(SERVER_DIALOG::SERVER_MESSAGE, "べつのお知らせ");
    StepSeconds(0.6f);
    // MAIN serves as a marker here. Opening the first page leaves PROFILE in this field, so if
    // MAIN is still there after the tap, continue has only closed the dialog.
    scene->StateTypeBefore = STATE_TYPE::MAIN;
    Play("tap \"つづける\"\nwait 0.6");
    EXPECT_EQ(scene->StateTypeBefore, STATE_TYPE::MAIN);
    EXPECT_FALSE(scene->serverDialog->dialog[1].IsActiveSelf());
}

TEST_F(Scene_OnlineTest, CheckResultLetsOnlySuccessThrough) {
    const auto scene = Enter();
    UntilAnswered(scene);
    using RESULT = ReturnData::RESULT;
    using FAILED = OnlineAccessFailedDialog::FAILED_TYPE;
    // The failure column is compared only in rows that open the failure dialog. In the other rows
    // its NONE is a mere filler.
    const struct {
        RESULT result;
        bool passes;
        FAILED failure;
        std::optional<SERVER_DIALOG> panel;
    } rows[] = {
        {RESULT::SUCCESS, true, FAILED::NONE, std::nullopt},
        {RESULT::FALSE, false, FAILED::NONE, std::nullopt},
        {RESULT::NOT_FOUND, false, FAILED::NONE, std::nullopt},
        {RESULT::SERVER_STOP, false, FAILED::TITLE, std::nullopt},
        {RESULT::OLD_VERSION, false, FAILED::NONE, SERVER_DIALOG::SERVER_VERSION},
        {RESULT::SERVER_INFO, false, FAILED::NONE, SERVER_DIALOG::SERVER_MESSAGE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.result));
        // DISCONNECT is expected by no row, so a type left over from the row before cannot pass
        // for a fresh one.
        scene->accessFailedDialog->FailedType = FAILED::DISCONNECT;
        ReturnData data;
        data.result = row.result;
        data.serverData.message = "お知らせ";
        // The caller asks for NONE as the kind of failure. FALSE and NOT_FOUND keep that choice,
        // while SERVER_STOP must replace it with TITLE.
        EXPECT_EQ(scene->CheckResult(data, FAILED::NONE), row.passes);
        // Worked out from the result and not from the failure column, since NONE is itself a kind
        // of failure dialog and cannot stand for the absence of one.
        const bool failed =
            row.result == RESULT::FALSE || row.result == RESULT::NOT_FOUND || row.result == RESULT::SERVER_STOP;
        EXPECT_EQ(scene->accessFailedDialog->dialog.IsActiveSelf(), failed);
        if (failed) {
            EXPECT_EQ(scene->accessFailedDialog->FailedType, row.failure);
        }
        EXPECT_EQ(scene->serverDialog->Frame.IsActiveSelf(), row.panel.has_value());
        if (row.panel) {
            EXPECT_EQ(scene->serverDialog->dialogType, *row.panel);
        }
        // Each row puts away what it opened, or the next row would find a dialog that is not its
        // own.
        if (failed) scene->accessFailedDialog->dialog.SetActive(false);
        if (row.panel) scene->serverDialog->Hide();
        StepSeconds(0.5f);
    }
    // The failure dialog was switched off directly and not by its button, so even the TITLE kind
    // has not led away.
    EXPECT_EQ(SceneManager::Instance()->GetNowScene(), SceneType::ONLINE_BATTLE);
}

TEST_F(Scene_OnlineTest, TheBusyDialogCountsFromTheLastShowAndStepsItsDots) {
    const auto scene = Enter();
    UntilAnswered(scene);
    const auto busy = scene->accessDialog;

    busy->Show(false);
    StepSeconds(2);
    EXPECT_NEAR(busy->GetShowTime(), 2, 0.05);
    // No frame passes between this Show and the reading, so the time must be exactly 0 and not the
    // 2 s counted so far.
    busy->Show(false);
    EXPECT_EQ(busy->GetShowTime(), 0);

    std::set<std::string> seen;
    // The text is read before each step, so the first of the 90 samples is the one Show left. The
    // set drops repeats, and what remains must be the text with none to three dots.
    for (int frame = 0; frame < 90; ++frame, Step()) seen.insert(std::string(busy->text->GetText()));
    EXPECT_THAT(seen, testing::UnorderedElementsAre("通信中", "通信中.", "通信中..", "通信中..."));

    // The search form: the client neither waits for it nor shows the plain panel over it.
    busy->Show(true);
    EXPECT_FALSE(busy->IsShow());
    EXPECT_TRUE(busy->findDialog.IsActiveSelf());
    StepSeconds(1.3f);
    EXPECT_THAT(std::string(busy->text2->GetText()), testing::StartsWith("対戦相手を探しています"));
    busy->Hide();
    EXPECT_FALSE(busy->findDialog.IsActiveSelf());
    // Hide has to stop the rally too, not just take the form down.
    EXPECT_FALSE(busy->accessAnimation->startFlg);
}

TEST_F(Scene_OnlineTest, TheRallyStaysInItsViewAndTouchesNothing) {
    const auto scene = Enter();
    UntilAnswered(scene);
    const auto animation = scene->accessDialog->accessAnimation;
    // The resting place of the ball, taken before Show; the heights below are measured from it.
    const Vec3 launch = animation->ballBese.LocalPosition();
    scene->accessDialog->Show(false);

    const Node ball = animation->ball->node;
    float highest = launch.y;
    bool launched = false;
    // The launch comes a tenth of a second after Show; follow its whole flight to the return.
    for (int frame = 0; frame < Time::FramesIn(1.1f); ++frame) {
        Step();
        const Vec3 at = ball.LocalPosition();
        // Once the ball has been more than 10 above its start the flag stays true, so the later
        // fall back does not undo it.
        launched |= at.y > launch.y + 10;
        highest = std::max(highest, at.y);
        EXPECT_LT(std::abs(at.x), 270) << frame;
        EXPECT_LT(at.y, 180) << frame;
        EXPECT_GT(at.y, -180) << frame;
    }
    EXPECT_TRUE(launched);
    // Together with the upper bound of 180 this leaves room only for a start below -20: a ball
    // that rests at -100, say, must rise past 100 and turn before 180.
    EXPECT_GT(highest, launch.y + 200);
    // With gravity still on, the ball would go on falling after its return.
    EXPECT_FALSE(animation->ball->useGravity);
    // It points along its flight.
    EXPECT_NE(ball.LocalEuler().z, 0);
}

TEST_F(Scene_OnlineTest, TheTwoFiguresTakeTurnsInTheMiddle) {
    const auto scene = Enter();
    UntilAnswered(scene);
    scene->accessDialog->Show(true);
    // Exactly one step, because the position checked below is that of a figure which has moved
    // once.
    Step();
    const auto figures = scene->accessDialog->findDialog.GetAllInChildren<OnlineAccessEraser>();
    ASSERT_EQ(figures.size(), 2u);
    using STATE = OnlineAccessEraser::STATE_TYPE;
    EXPECT_EQ(figures[0]->StateType, STATE::CENTER);
    EXPECT_EQ(figures[1]->StateType, STATE::RIGHT);
    // The newcomer starts at 600 and comes closer by its speed in each step, so with a speed of 5
    // it would stand at 595 now.
    EXPECT_EQ(figures[1]->node.LocalPosition().x, 600 - figures[1]->speed);

    // The newcomer nears; the one in the middle makes way, and the newcomer then stops there.
    driver->WaitUntil([&] { return figures[0]->StateType == STATE::LEFT; });
    // The one in the middle starts to leave only when the newcomer is nearer than 230, which keeps
    // the two from overlapping.
    EXPECT_LT(figures[1]->pos.x, 230);
    driver->WaitUntil([&] { return figures[1]->StateType == STATE::CENTER; });
    // The stop is exact: the last step must not carry the figure past 0.
    EXPECT_EQ(figures[1]->pos.x, 0);
    driver->WaitUntil([&] { return figures[0]->StateType == STATE::RIGHT; });
    // Having left on one side, the first figure is set back to the start on the other and becomes
    // the next newcomer, so the round can begin again.
    EXPECT_EQ(figures[0]->pos.x, 600);
}

TEST_F(Scene_OnlineTest, AHelpTurnsItsPagesAndIgnoresASecondOpeningWithinItsGuard) {
    const auto scene = Enter();
    UntilAnswered(scene);
    const auto help = scene->helpDialog;
    using HELP = OnlineHelpDialog::DIALOG_TYPE;

    help->Show(HELP::HELP_MAIN);
    StepSeconds(0.2f);
    help->Show(HELP::HELP_RANKING);  // within 0.4 s: ignored
    EXPECT_EQ(help->dialogType, HELP::HELP_MAIN);
    help->ClickHide();  // also guarded
    EXPECT_EQ(help->page, 0);
    // With the 0.2 s above this makes 0.5 s since the first Show, which is past the guard of 0.4
    // s.
    StepSeconds(0.3f);

    // No frame passes between these taps: the guard counts from the opening and does not hold up
    // the turning of pages.
    for (int page = 0; page < help->maxPage; ++page) {
        help->ClickHide();
        EXPECT_EQ(help->page, page + 1);
        EXPECT_TRUE(help->mainPage[page + 1].IsActiveSelf());
        EXPECT_FALSE(help->mainPage[page].IsActiveSelf());
    }
    // The loop has ended on page maxPage, which is the index of the last page and not the number
    // of pages, so this tap closes the help.
    help->ClickHide();
    EXPECT_FALSE(help->showFlg);
    EXPECT_FALSE(help->Frame.IsActiveSelf());
    help->Show(HELP::HELP_PROFILE);  // within 0.4 s of the close
    EXPECT_FALSE(help->showFlg);
    StepSeconds(0.5f);
    EXPECT_FALSE(help->dialog[1].IsActiveSelf());

    // A help of one page closes at the first tap.
    help->rankingPage.resize(1);
    help->Show(HELP::HELP_RANKING);
    StepSeconds(0.5f);
    help->ClickHide();
    EXPECT_FALSE(help->showFlg);
}

TEST_F(Scene_OnlineTest, TheHelpButtonOpensThePageHelpAndTheRacketPickerShowsTheProfileOne) {
    const auto scene = Enter();
    UntilAnswered(scene);
    using HELP = OnlineHelpDialog::DIALOG_TYPE;
    const struct {
        STATE_TYPE state;
        std::optional<HELP> help;
    } rows[] = {{STATE_TYPE::PROFILE, HELP::HELP_PROFILE},
                {STATE_TYPE::MAIN, HELP::HELP_MAIN},
                {STATE_TYPE::RANKING, HELP::HELP_RANKING},
                {STATE_TYPE::SELECT, HELP::HELP_PROFILE},
                {STATE_TYPE::NONE, std::nullopt}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // The state is set by hand and no page opens. That is enough, as ClickHelp goes by
        // StateType.
        scene->StateType = row.state;
        scene->ClickHelp();
        EXPECT_EQ(scene->helpDialog->showFlg, row.help.has_value());
        if (row.help) {
            EXPECT_EQ(scene->helpDialog->dialogType, *row.help);
        }
        while (scene->helpDialog->showFlg) scene->helpDialog->Hide();
        // Longer than the help's guard of 0.4 s after a close; otherwise the next row's ClickHelp
        // would be ignored.
        StepSeconds(0.5f);
    }
}

// A page brought back by the back key just after a page button has hidden it must not vanish.
TEST_F(Scene_OnlineTest, ShowingAPageCancelsTheDeactivationThatItsHideScheduled) {
    const auto scene = Enter();
    UntilAnswered(scene);
    const Node page = scene->node.AddChild("Page");
    // The second page is the control: it is hidden in the same way but not shown again, and so
    // proves that the scheduled deactivation does come.
    const Node other = scene->node.AddChild("Other");

    scene->HidePage(page, Scene_Online::PAGE_CHANGE_TIME);
    scene->HidePage(other, Scene_Online::PAGE_CHANGE_TIME);
    StepSeconds(0.2f);
    // Called 0.2 s into the change, while the deactivation is still to come.
    scene->ShowPage(page);
    StepSeconds(0.5f);
    EXPECT_TRUE(page.IsActiveSelf());
    EXPECT_FALSE(other.IsActiveSelf());

    // A time of 0 schedules nothing: the page is off at once, without a step in between.
    scene->HidePage(page, 0);
    EXPECT_FALSE(page.IsActiveSelf());
}

TEST_F(Scene_OnlineTest, TheDisconnectDialogStopsTheClockOnceOpenAndItsButtonLeadsToTheTitle) {
    Prefs::SetInt(ZedovNetwork::DEFINE_SIGN_UP, 1);
    const auto scene = Enter();
    UntilAnswered(scene);
    scene->accessFailedDialog->Show(OnlineAccessFailedDialog::FAILED_TYPE::DISCONNECT);
    StepSeconds(0.1f);
    // The clock still runs during the opening, since a scale of 0 would freeze the dialog's own
    // animation halfway.
    EXPECT_EQ(Time::Scale(), 1);
    Play("until timescale 0 2");
    // Full size at the moment the clock stands still shows that the opening was finished first.
    EXPECT_EQ(scene->accessFailedDialog->frame.LocalScale().x, 1);
    Play("tap ClickHide\nuntil scene TITLE");
    // The button must set the clock going again, or the title would open with its time stopped.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Scene_OnlineTest, AFailureDialogNoneLeavesThePlayerWhereTheyWere) {
    const auto scene = Enter();
    UntilAnswered(scene);
    scene->accessFailedDialog->Show(OnlineAccessFailedDialog::FAILED_TYPE::NONE);
    StepSeconds(0.3f);
    Play("tap ClickHide\nwait 1");
    EXPECT_FALSE(scene->accessFailedDialog->dialog.IsActiveSelf());
    EXPECT_EQ(SceneManager::Instance()->GetNowScene(), SceneType::ONLINE_BATTLE);
}

// Slot 0 is the player's own and slot 1 the rival's. The match is set up as one player, with the
// rival among the CPU members.
TEST_F(Scene_OnlineTest, TheHandOverStoresBothRecordsRacketsForANetworkMatch) {
    const auto scene = Enter();
    UntilAnswered(scene);
    scene->myData->kindPen = 7;
    scene->myData->penColor = 2;
    scene->rivalData->kindPen = 12;
    scene->rivalData->penColor = 99;  // another player's record may hold anything: the first colour stands in
    // Called directly, with both records filled in by hand, so no opponent has to be found.
    scene->ToBattle();

    namespace save = GameSaveData;
    EXPECT_EQ(save::GetPlayerNum(false, save::MainGameMode::NETWORK), 1);
    EXPECT_EQ(save::GetMemberNum(save::MainGameMode::NETWORK), 1 + save::GetCpuNum(save::MainGameMode::NETWORK));
    EXPECT_EQ(save::GetSelectRacketNo(0, save::MainGameMode::NETWORK), 7);
    EXPECT_EQ(save::GetSelectRacketColor(0, save::MainGameMode::NETWORK), 2);
    EXPECT_EQ(save::GetSelectRacketNo(1, save::MainGameMode::NETWORK), 12);
    EXPECT_EQ(save::GetSelectRacketColor(1, save::MainGameMode::NETWORK), 0);
    Play("until scene MAIN_GAME");
}

TEST_F(Scene_OnlineTest, TheBackKeyDoesNothingWhileARequestRuns) {
    const auto scene = Enter();
    // UntilAnswered is left out on purpose, and this check makes sure that the request really is
    // still running when the keys are pressed.
    ASSERT_TRUE(ZedovNetwork::Instance()->GetAccessFlg());
    scene->LayerEnd(LayerCloseType::BACK_KEY);
    scene->ToTitle();
    // The request may well end within this second, so the test also covers that the refused calls
    // are not made up for later.
    StepSeconds(1);
    EXPECT_EQ(SceneManager::Instance()->GetNowScene(), SceneType::ONLINE_BATTLE);
    // A fade that has begun would already be the way out, even while the scene is still the old
    // one.
    EXPECT_FALSE(SceneManager::Instance()->GetFadeFlg());
}

}  // namespace
}  // namespace brisken
