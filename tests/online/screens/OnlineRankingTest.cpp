/*
 * Puts wins into the embedded backend's store or drops one of its tables, opens the ranking page
 * from the title or the lobby, and reads back what the charts, dialogs and flags show. The store
 * is changed before the page opens, because the opening itself loads the counts. Both ways in call
 * Find, which fetches the scene and page of that visit, and then wait for the request and the
 * slides. SlicesOf and RowsOf turn a chart into plain values that can be compared as a whole. The
 * word table, the daily row and the notice are tested without opening the page.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "backend/Database.h"
#include "backend/Store.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessFailedDialog.h"
#include "online/screens/OnlineChart.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlinePieChart.h"
#include "online/screens/OnlineRankBase.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/OnlineRankingData.h"
#include "online/screens/OnlineRankingDialog.h"
#include "online/screens/Scene_Online.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "platform/backend/BackendClient.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using CHART_TYPE = OnlineChart::CHART_TYPE;
using FAILED_TYPE = OnlineAccessFailedDialog::FAILED_TYPE;
using STATE_TYPE = Scene_Online::STATE_TYPE;

// The clock's day of the driver's default time, in Japan.
constexpr char TODAY[] = "2027/01/05";

// One visible slice of a pie. SlicesOf rounds start and fill before it stores them, which lets the
// defaulted comparison match floats exactly with literals such as 0.3f.
struct Slice {
    float start;  // degrees clockwise from the top
    float fill;
    int color;  // in RankingColor
    bool operator==(const Slice&) const = default;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside Slice; without it a
// failed match would print raw bytes.
void PrintTo(const Slice& slice, std::ostream* out) {
    *out << "{" << slice.start << ", " << slice.fill << ", colour " << slice.color << "}";
}

// The ranking page on the embedded backend, for a registered player who has read the menus' helps.
class OnlineRankingTest : public GameTest {
protected:
    // Marks the helps as read before the game starts, so that none opens over the page. The test
    // of the first load sets the ranking's mark back to 0.
    void BeforeStart() override {
        for (const char* key : {"PREF_YOYAKU_POINT_PRESENT", "DEFINE_FIRST_HELP_TITLE",
                                "DEFINE_FIRST_HELP_RACKETSELECT", "DEFINE_FIRST_HELP_AREASELECT", "MAIN_GAME_TUTORIAL",
                                "DEFINE_FIRST_HELP_MAIN", "DEFINE_FIRST_HELP_PROFILE", "DEFINE_FIRST_HELP_RANKING"}) {
            Prefs::SetInt(key, 1);
        }
    }

    void SetUp() override {
        GameTest::SetUp();
        driver->DismissPopups();
    }

    // The store file that the game's own backend client uses, inside this test's data folder.
    // Seeding and dropping tables go to it directly, past the client.
    std::string StorePath() const { return dataFolder.Path() + "/" + BackendClient::STORE_FILE; }

    // Counts of wins as the backend keeps them for today, by counter key.
    void SeedToday(const backend::Fields& counts) {
        // Works on a copy because counts is const and the day has to be added; without today's day
        // the counts would not belong to the ranking that the page loads.
        backend::Fields fields = counts;
        fields["day"] = std::string(TODAY);
        backend::Store store(StorePath());
        const auto saved = store.SaveAsOperator({{"ProfileRanking", "", fields}});
        ASSERT_TRUE(saved.IsOk()) << saved.reason;
    }

    // By the title's ranking button, as a player whose id the client already knows.
    void EnterFromTitle() {
        driver->DismissPopups();
        ZedovNetwork::Instance()->myData.userId = "known-player";
        Play("tap ClickRankingBtn\nuntil scene ONLINE_BATTLE");
        Find();
        AwaitNetwork();  // the server's status, on which the page opens
        AwaitCharts();
    }

    // From the lobby, as its ranking button does.
    void EnterFromLobby() {
        GoTo(SceneType::ONLINE_BATTLE);
        Find();
        AwaitNetwork();
        StepSeconds(1);
        // Puts the scene in the lobby's state first, the state to which leaving the page is
        // expected to return.
        scene->StateType = STATE_TYPE::MAIN;
        scene->ToRanking(Scene_Online::PAGE_CHANGE_TIME);
        AwaitCharts();
    }

    // Keeps its finds in fields, since ASSERT_TRUE can be used only in a function that returns
    // void. It has to run again after each change of scene, as the old references belong to the
    // scene that was left.
    void Find() {
        scene = FindByType<Scene_Online>();
        ASSERT_TRUE(scene);
        page = scene->onlineRanking;
        ASSERT_TRUE(page);
    }

    // Returns after one frame if no request is under way, so it proves something only when the
    // request has already started.
    void AwaitNetwork() {
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the backend's answer");
        Step();
    }

    // Past the slide-in's delay, the request and the rows' slides.
    void AwaitCharts() {
        // The page sends its request only after this delay. Without it AwaitNetwork would find
        // nothing under way and return too early.
        StepSeconds(0.7f);
        AwaitNetwork();
        StepSeconds(2);
    }

    // Lists the slices in the order of the roulette's children, so the order is part of what a
    // test compares.
    static std::vector<Slice> SlicesOf(const OnlineChart& chart) {
        const OnlinePieChart& pie = *chart.pieChart;
        std::vector<Slice> slices;
        for (const Node& child : pie.roulette->node.Children()) {
            // The plate is a child of the roulette but no slice, and a slice without a share is
            // inactive.
            if (child.Name() == OnlinePieChart::PLATE_NAME || !child.IsActiveSelf()) continue;
            const Ref<Sprite> sprite = child.Get<Sprite>();
            // The node's z angle runs counter-clockwise, so 360 minus z gives degrees clockwise:
            // 252 becomes 108. The remainder turns the 360 of an unturned slice into 0.
            const float turned = std::fmod(360 - child.LocalEuler().z, 360.f);
            int color = -1;
            // The colour is traced back to its place in the palette. It stays -1 if the palette
            // does not hold it, and the last place wins if two are equal.
            for (int i = 0; i < std::ssize(pie.onlineRanking->RankingColor); ++i) {
                if (pie.onlineRanking->RankingColor[i] == sprite->color) color = i;
            }
            // Rounds away the noise of the angle and share arithmetic, to a hundredth of a degree
            // and a thousandth of the pie.
            slices.push_back({std::round(turned * 100) / 100, std::round(sprite->fillAmount * 1000) / 1000, color});
        }
        return slices;
    }

    // Joins the rank and the word of each row with a space, as in "1位 東京", so one comparison
    // covers both.
    static std::vector<std::string> RowsOf(const OnlineChart& chart) {
        std::vector<std::string> rows;
        for (const Ref<OnlineRankingData>& row : chart.rankList)
            rows.push_back(row->rankText->PlainText() + " " + row->itemText->PlainText());
        return rows;
    }

    Ref<Scene_Online> scene;
    Ref<OnlineRanking> page;
};

TEST_F(OnlineRankingTest, PiesShareOutTheDaysWinsAndRowsNameTheLeaders) {
    // The address counts add up to 100, so a win is worth 3.6 degrees: 東京 with 30 fills 0.3 of the
    // pie, and 大阪 starts at 108.
    SeedToday({{"address_tokyo", 30},
               {"address_osaka", 20},
               {"address_hokkaido", 10},
               {"address_aichi", 5},
               {"address_fukuoka", 5},
               {"address_saga", 5},
               {"address_nagasaki", 5},
               {"address_kumamoto", 5},
               {"address_oita", 5},
               {"address_miyazaki", 5},
               {"address_kagoshima", 5},
               {"club_baseBall", 60},
               {"club_soccer", 40}});
    EnterFromTitle();

    // The top five's shares, and the sixth slice takes the rest: 30 of 100.
    EXPECT_THAT(SlicesOf(*page->addressChart),
                ElementsAre(Slice{0, 0.3f, 0}, Slice{108, 0.2f, 1}, Slice{180, 0.1f, 2}, Slice{216, 0.05f, 3},
                            Slice{234, 0.05f, 4}, Slice{252, 0.3f, 5}));
    // Eight prefectures tie at 5 wins. 愛知 and 福岡 take the last two rows, and the other six appear
    // only in the slice of the rest.
    EXPECT_THAT(RowsOf(*page->addressChart), ElementsAre("1位 東京", "2位 大阪", "3位 北海道", "4位 愛知", "5位 福岡"));
    // Two entries cover the day: no slice after them.
    EXPECT_THAT(SlicesOf(*page->clubChart), ElementsAre(Slice{0, 0.6f, 0}, Slice{216, 0.4f, 1}));
    // No wins at all: no slice, and the entries in their own order.
    EXPECT_THAT(SlicesOf(*page->subjectChart), IsEmpty());
    EXPECT_THAT(RowsOf(*page->subjectChart), ElementsAre("1位 国語", "2位 数学", "3位 社会", "4位 英語", "5位 理科"));

    for (const Ref<OnlineChart>& chart : {page->addressChart, page->clubChart, page->subjectChart}) {
        // The palette has to cover the slices and the rows, whichever are more.
        EXPECT_GE(page->RankingColor.size(), std::max<size_t>(OnlinePieChart::SLICE_NUM, chart->rankList.size()));
        EXPECT_EQ(chart->pieChart->roulette->fillAmount, 1) << "the reveal has swept the whole pie";
        for (const Ref<OnlineRankingData>& row : chart->rankList) {
            EXPECT_EQ(row->node.LocalPosition().x, 0) << "every row has slid in";
            EXPECT_EQ(row->rankImage->Picture(), row->equalSprite);
        }
    }
    EXPECT_EQ(scene->StateType, STATE_TYPE::RANKING);
}

TEST_F(OnlineRankingTest, TheRevealSweepsFromNothingAndAReopenedPageStartsEmpty) {
    SeedToday({{"subject_music", 3}});
    EnterFromTitle();
    const Ref<OnlinePieChart> pie = page->subjectChart->pieChart;
    // Only one subject has wins, so its 3 of 3 fill the whole circle.
    EXPECT_THAT(SlicesOf(*page->subjectChart), ElementsAre(Slice{0, 1, 0}));

    // The two seconds at the end of AwaitCharts have outlasted the first load's cool-down, so this
    // click does send a request.
    page->ClickGetRanking();
    EXPECT_TRUE(ZedovNetwork::Instance()->GetAccessFlg());
    AwaitNetwork();
    page->ClickGetRanking();  // within the cool-down that a load starts: only the sound
    EXPECT_FALSE(ZedovNetwork::Instance()->GetAccessFlg());
    // Short enough to catch the sweep before half of the pie is shown.
    StepSeconds(0.2f);
    EXPECT_TRUE(pie->IsRevealing());
    EXPECT_GT(pie->roulette->fillAmount, 0);
    EXPECT_LT(pie->roulette->fillAmount, 0.5f);
    StepSeconds(2);
    EXPECT_FALSE(pie->IsRevealing());
    EXPECT_EQ(pie->roulette->fillAmount, 1);

    page->Show();
    // A single frame, so the page is seen before a new answer can fill the charts again.
    Step();
    EXPECT_THAT(SlicesOf(*page->subjectChart), IsEmpty());
    EXPECT_EQ(pie->roulette->fillAmount, 0);
    // The place where a row waits before it slides in to 0.
    EXPECT_EQ(page->subjectChart->rankList[0]->node.LocalPosition().x, 700);
}

TEST_F(OnlineRankingTest, TheFirstLoadOpensTheRankingHelpOnce) {
    // Takes back the mark set in BeforeStart, and has to come before the page's first load.
    Prefs::SetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING, 0);
    EnterFromTitle();
    EXPECT_TRUE(scene->helpDialog->showFlg);
    EXPECT_EQ(scene->helpDialog->dialogType, OnlineHelpDialog::DIALOG_TYPE::HELP_RANKING);
    // The mark is set again, which keeps the help from opening at the next load.
    EXPECT_EQ(Prefs::GetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING), 1);
}

TEST_F(OnlineRankingTest, FromTheTitleReturnAndTheBackKeyLeadToTheTitle) {
    EnterFromTitle();
    EXPECT_TRUE(page->IsActive());
    // The depth is taken from the text frame, so only x and y are fixed numbers.
    EXPECT_EQ(page->privacyPolicyButton.LocalPosition(), Vec3(258.8f, 508.9f, page->textFrame.LocalPosition().z));
    Play("tap ClickReturn\nuntil scene TITLE");

    EnterFromTitle();
    Play("back\nuntil scene TITLE");
}

TEST_F(OnlineRankingTest, FromTheLobbyReturnAndTheBackKeyLeadToTheLobby) {
    EnterFromLobby();
    // Each pass ends by opening the page again for the next way. The scene is never left, so its
    // references stay valid and the state is already the lobby's.
    for (const char* way : {"tap ClickReturn", "back"}) {
        ASSERT_TRUE(page->IsActive()) << way;
        Play(way);
        StepSeconds(1);
        EXPECT_FALSE(page->IsActive()) << way;
        EXPECT_TRUE(scene->onlineMain->IsActive()) << way;
        EXPECT_EQ(scene->StateType, STATE_TYPE::MAIN) << way;
        scene->ToRanking(Scene_Online::PAGE_CHANGE_TIME);
        AwaitCharts();
    }
}

// A request that the backend cannot answer: its table is gone.
TEST_F(OnlineRankingTest, AFailedLoadLeadsBackTheWayThePageWasOpened) {
    // Dropped before the page opens, so that its very first load is the one that fails.
    backend::Database(StorePath()).Run("DROP TABLE ProfileRanking");

    EnterFromLobby();
    EXPECT_TRUE(scene->accessFailedDialog->dialog.IsActiveSelf());
    // Closing this dialog leads nowhere, because the lobby is already back under it; compare the
    // failure from the title below.
    EXPECT_EQ(scene->accessFailedDialog->FailedType, FAILED_TYPE::NONE);
    EXPECT_TRUE(scene->onlineMain->IsActive());
    EXPECT_FALSE(page->IsActive());
    Play("tap ClickHide");
    GoTo(SceneType::TITLE);

    // From the title no login has filled the lobby's record: the failure leads home instead.
    EnterFromTitle();
    EXPECT_TRUE(scene->accessFailedDialog->dialog.IsActiveSelf());
    EXPECT_EQ(scene->accessFailedDialog->FailedType, FAILED_TYPE::TITLE);
    EXPECT_FALSE(scene->onlineMain->IsActive());
    EXPECT_EQ(Prefs::GetInt(Scene_Online::DEFINE_FIRST_HELP_RANKING), 1);
    Play("tap ClickHide\nuntil scene TITLE");
}

TEST_F(OnlineRankingTest, TheDailyRankingWaitsForTheCoolDownAndAFailureKeepsThePage) {
    // Only the daily table goes. The ranking's own table stays, so the page opens and loads as
    // usual.
    backend::Database(StorePath()).Run("DROP TABLE DailyRanking");
    EnterFromTitle();
    page->ClickGetRanking();
    AwaitNetwork();
    page->ClickGetDairyRanking();  // within the cool-down of the load: only the sound
    EXPECT_FALSE(ZedovNetwork::Instance()->GetAccessFlg());

    // Longer than the cool-down, so the same click that was ignored above now sends its request.
    StepSeconds(1.6f);
    page->ClickGetDairyRanking();
    EXPECT_TRUE(ZedovNetwork::Instance()->GetAccessFlg());
    AwaitNetwork();
    // Gives a second request the time to start, so that the check below can notice one.
    StepSeconds(0.5f);
    // The first answer failed: no second request, the failure dialog, and the page stays.
    EXPECT_FALSE(ZedovNetwork::Instance()->GetAccessFlg());
    EXPECT_TRUE(scene->accessFailedDialog->dialog.IsActiveSelf());
    EXPECT_EQ(scene->accessFailedDialog->FailedType, FAILED_TYPE::NONE);
    EXPECT_TRUE(page->IsActive());
    EXPECT_FALSE(page->IsActiveDailyRanking());
    // The page still counts itself as showing today's ranking, as the daily one never opened.
    EXPECT_TRUE(page->toDayFlg);
}

TEST_F(OnlineRankingTest, ThePrivacyButtonPrintsTheInstalledCopyOrTheLinkThatIsSet) {
    EnterFromTitle();
    Play("tap ClickPrivacyPolicy");
    ASSERT_FALSE(Platform::Links().Printed().empty());
    // Only the end is compared, since the folder in front of it depends on where the game is
    // installed.
    EXPECT_THAT(Platform::Links().Printed().back(), EndsWith("/documents/agreement_all.html"));
    // Without a setting the link is a plain file path, so a stream can open it as it stands.
    EXPECT_TRUE(std::ifstream(OnlineRanking::PrivacyPolicyLink()).good()) << "the copy is installed with the game";

    // The temporary stream is closed at the end of this statement, so the setting is on disk
    // before the restart.
    std::ofstream(dataFolder.Path() + "/settings.ini") << "privacyPolicyUrl = https://example.com/agreement_all.html\n";
    Prefs::Save();
    Step();
    Restart();
    EnterFromTitle();
    Play("tap ClickPrivacyPolicy");
    // Exactly one entry: the link printed before the restart is no longer in the list.
    EXPECT_THAT(Platform::Links().Printed(), ElementsAre("https://example.com/agreement_all.html"));
}

// Needs no running game, since ItemWord is static. The cases take the last entry of each list and
// the one after it, such as 47 and 48 for addresses, and negative numbers fall back to the first
// word too.
TEST(OnlineRankingDataTest, AnEntryBeyondItsListAtEitherEndIsNamedByTheFirstWord) {
    const struct {
        CHART_TYPE type;
        int item;
        const char* word;
    } cases[] = {
        {CHART_TYPE::ADDRESS, 12, "東京"},   {CHART_TYPE::ADDRESS, 47, "海外"}, {CHART_TYPE::ADDRESS, 48, "北海道"},
        {CHART_TYPE::ADDRESS, -1, "北海道"}, {CHART_TYPE::CLUB, 18, "剣道部"},  {CHART_TYPE::CLUB, 19, "野球部"},
        {CHART_TYPE::CLUB, -5, "野球部"},    {CHART_TYPE::SUBJECT, 10, "道徳"}, {CHART_TYPE::SUBJECT, 11, "国語"},
    };
    for (const auto& [type, item, word] : cases)
        EXPECT_EQ(OnlineRankingData::ItemWord(type, item), word) << static_cast<int>(type) << " " << item;
}

TEST_F(OnlineRankingTest, ADailyRowShowsAMedalForTheFirstThreeAndColoursThePlayersOwn) {
    // The row is put together by hand, with each part that SetData fills in place before it is
    // called.
    const Node root = Node::Create("Row");
    const auto row = root.Add<OnlineRankBase>();
    row->imageFrame = AddSprite(root, pictures::WHITE);
    row->numText = AddText(root, "");
    row->nameText = AddText(root, "");
    row->numImage = AddSprite(root, pictures::WHITE);
    // Three different pictures, so that each case can tell which medal was chosen.
    row->gold = "rank_up";
    row->silver = "rank_down";
    row->bronze = "rank_equal";
    const struct {
        int num;
        bool own;
        const char* medal;  // none from the fourth on
    } cases[] = {{1, false, "rank_up"}, {2, true, "rank_down"}, {3, false, "rank_equal"}, {4, true, nullptr}};
    for (const auto& [num, own, medal] : cases) {
        // Starts away from full size, so the check for a scale of one proves that SetData sets it.
        row->numImage->node.SetLocalScale({2, 2, 1});
        // The index is kept apart from the rank by 6: rank 1 gets index 7, while number counts
        // from zero and becomes 0.
        row->SetData(num + 6, num, "<b>[名前]</b>", own);
        EXPECT_EQ(row->index, num + 6);
        EXPECT_EQ(row->number, num - 1);
        EXPECT_EQ(row->numText->PlainText(), std::to_string(num) + "位");
        EXPECT_EQ(row->nameText->PlainText(), "<b>[名前]</b>") << "a name is drawn as it stands";
        // The medal replaces the written rank for the first three, so one of the two is shown and
        // never both.
        EXPECT_EQ(row->numText->node.IsActiveSelf(), medal == nullptr) << num;
        EXPECT_EQ(row->numImage->node.IsActiveSelf(), medal != nullptr) << num;
        if (medal) {
            EXPECT_EQ(row->numImage->Picture(), medal);
            EXPECT_EQ(row->numImage->node.LocalScale(), math::ONE);
        }
        EXPECT_EQ(row->imageFrame->color, own ? Color::Bytes(0, 210, 54) : Color::Bytes(255, 131, 0)) << num;
    }
    root.Destroy();
}

TEST_F(OnlineRankingTest, TheNoticeNeverOpensAndItsCloseTakesItAway) {
    GoTo(SceneType::ONLINE_BATTLE);
    Find();
    const Ref<OnlineRankingDialog> notice = scene->rankingDialog;
    ASSERT_TRUE(notice);
    const Node window = notice->dialog[0];
    notice->Show(OnlineRankingDialog::DIALOG_TYPE::RANKING_OPEN);
    Step();
    EXPECT_FALSE(notice->Frame.IsActiveSelf());
    EXPECT_FALSE(window.IsActiveSelf());

    // Show has opened nothing, so the frame and window are switched on by hand to give the close
    // something to take away.
    notice->Frame.SetActive(true);
    window.SetActive(true);
    notice->ClickHide();
    EXPECT_FALSE(notice->Frame.IsActiveSelf());
    StepSeconds(0.25f);
    // The frame goes at once, but the window first shrinks to nothing in x and y and is still
    // active here. It is switched off a moment later.
    EXPECT_EQ(window.LocalScale(), Vec3(0, 0, window.LocalScale().z));
    EXPECT_TRUE(window.IsActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(window.IsActiveSelf());
}

}  // namespace
}  // namespace brisken
