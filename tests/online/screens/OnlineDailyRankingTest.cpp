/*
 * Checks the daily ranking dialog: its heading and date, the player's own rank, the recycled rows,
 * the card that a row opens, and the order in which things close. Most tests hand the dialog a
 * list made in memory, while the scrolling test writes records to the embedded backend and fetches
 * them through the network client. Ranks count from 1 and list indices from 0, and the content
 * stands at rank times the row height when that rank is at the top. The fixture gives the client a
 * fixed user id, and the row with that id is the player's own. Several expectations depend on
 * timing, because the dialog, its card and its buttons refuse input for a while after opening.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "backend/Schema.h"
#include "backend/Store.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineDailyRanking.h"
#include "online/screens/OnlineRankBase.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/OnlineRankingUser.h"
#include "online/screens/OnlineSetRanking.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"
#include "platform/backend/BackendClient.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

// Frame colours by which the tests tell the player's own row from the others.
constexpr Color MY_ROW{0, 210 / 255.f, 54 / 255.f, 1};
constexpr Color OTHER_ROW{1, 131 / 255.f, 0, 1};
// Height of a row in content units. The list keeps one such height free above the first row, so
// rank 1 is at the top at 80 and rank 2 at 160.
constexpr float ROW = 80;

// The daily ranking over the online scene, on the embedded backend, opened as the ranking page opens it.
class OnlineDailyRankingTest : public GameTest {
protected:
    void BeforeStart() override {
        for (const char* key :
             {"PREF_YOYAKU_POINT_PRESENT", "DEFINE_FIRST_HELP_TITLE", "DEFINE_FIRST_HELP_RACKETSELECT",
              "DEFINE_FIRST_HELP_AREASELECT", "MAIN_GAME_TUTORIAL", "DEFINE_FIRST_HELP_PROFILE"}) {
            Prefs::SetInt(key, 1);
        }
    }

    void SetUp() override {
        GameTest::SetUp();
        driver->DismissPopups();
        GoTo(SceneType::ONLINE_BATTLE);
        scene = FindByType<Scene_Online>();
        ASSERT_TRUE(scene);
        // Lets the scene's own request finish before the id is changed beneath it.
        driver->WaitUntil([] { return !ZedovNetwork::Instance()->GetAccessFlg(); }, 15, "the server's status");
        StepSeconds(1);
        // The id is set both on the client and in its player data, and matches the one that
        // Players puts into the own row.
        ZedovNetwork::Instance()->ChangeId(MY_ID);
        ZedovNetwork::Instance()->myData.userId = MY_ID;
    }

    // Everything follows from the rank, so a row or card can be checked against its rank alone:
    // rank 3 is "p3" with pen 3, 997 wins and 3 losses.
    static UserData Player(int rank) {
        UserData user;
        user.userId = fmt::format("p{}", rank);
        user.userName = fmt::format("選手{}", rank);
        user.kindPen = rank % 5;
        user.battleWin = 1000 - rank;
        user.battleLose = rank;
        return user;
    }

    // myRank counts from 1, must not exceed count, and 0 leaves the player out. Just the id is
    // replaced, so the own row still carries the name that Player gives its rank.
    static std::vector<UserData> Players(int count, int myRank = 0) {
        std::vector<UserData> list;
        for (int rank = 1; rank <= count; ++rank) list.push_back(Player(rank));
        if (myRank > 0) list[myRank - 1].userId = MY_ID;
        return list;
    }

    // As a day's winners leave them: one record a player, with more wins the higher the rank.
    void Seed(int count, bool today) {
        const DateTime clock = ZedovNetwork::Instance()->GetClock();
        // The day's column and the month must come from the same clock and the same flag, or the
        // wins would land outside the day that Fetch asks for.
        const std::string dayKey = backend::DayCounterKey(ZedovNetwork::DayToString(clock, today));
        std::vector<backend::Change> rows;
        for (int rank = 1; rank <= count; ++rank) {
            const UserData user = Player(rank);
            rows.push_back({"DailyRanking",
                            "",
                            {{"userId", user.userId},
                             {"month", ZedovNetwork::MonthToString(clock, today)},
                             {dayKey, count + 1 - rank},
                             {"userName", user.userName},
                             {"kindPen", user.kindPen},
                             {"battleWin", user.battleWin},
                             {"battleLose", user.battleLose}}});
        }
        // Opens the store file in the test's data folder under the client's own file name, so the
        // records are there when the client asks for the ranking.
        backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
        const auto saved = store.SaveAsOperator(rows);
        ASSERT_TRUE(saved.IsOk()) << saved.reason;
    }

    // Turns the callback into a plain return value. The flag is set last, so the wait ends once
    // the list has been filled.
    std::vector<UserData> Fetch(bool today) {
        std::vector<UserData> list;
        bool answered = false;
        ZedovNetwork::Instance()->CallGetDailyRanking(today, [&](ReturnData data) {
            EXPECT_EQ(data.result, ReturnData::RESULT::SUCCESS);
            list = data.dailyRanking.rankArray;
            answered = true;
        });
        driver->WaitUntil([&] { return answered; }, 15, "the daily ranking");
        return list;
    }

    // A list that fits the view springs back to its start after that.
    Ref<OnlineDailyRanking> Open(bool today, std::vector<UserData> list, float settle = 0.6f) {
        const Node parent = scene->node.AddChild("DailyParent", {0, 0, online_templates::PAGE_DIALOG_Z});
        const Ref<OnlineDailyRanking> daily =
            Instantiate(online_templates::BuildDailyRanking, parent).Get<OnlineDailyRanking>();
        daily->Show(today, std::move(list));
        Step();
        StepSeconds(settle);
        return daily;
    }

    // The rows that show a player, by rank.
    static std::map<int, Ref<OnlineRankBase>> ShownRows(const OnlineDailyRanking& daily) {
        std::map<int, Ref<OnlineRankBase>> shown;
        for (const Node& row : daily.scrollRect->Rows()) {
            if (row.IsActiveSelf()) shown[daily.scrollRect->IndexOf(row) + 1] = row.GetInChildren<OnlineRankBase>(true);
        }
        return shown;
    }

    // The rank whose row stands at the top of the view.
    static float TopRank(const OnlineDailyRanking& daily) {
        return daily.onlineSetRanking->node.LocalPosition().y / ROW;
    }

    static constexpr char MY_ID[] = "me";
    Ref<Scene_Online> scene;
};

TEST_F(OnlineDailyRankingTest, EachDayShowsItsHeadingColourButtonAndDate) {
    for (const bool today : {true, false}) {
        const Ref<OnlineDailyRanking> daily = Open(today, Players(4));
        EXPECT_EQ(daily->titleText->Picture(), today ? "font_today_win_num" : "font_yesterday_win_num");
        EXPECT_EQ(daily->imageDialog->color, daily->DialogColor[today ? 0 : 1]);
        // The one button offered is the one that leads to the other day.
        EXPECT_EQ(daily->yesterdayBt.IsActiveSelf(), today);
        EXPECT_EQ(daily->todayBt.IsActiveSelf(), !today);
        // Going back through AddDays keeps the expected date right on the first of a month or a
        // year.
        const DateTime day = ZedovNetwork::Instance()->GetClock().AddDays(today ? 0 : -1);
        EXPECT_EQ(daily->dayText->GetText(), fmt::format("{}年{}月{}日", day.Year(), day.Month(), day.Day()));
        daily->Hide();
        StepSeconds(0.5f);
        // The reference turns false because closing destroys the dialog rather than just hiding
        // it.
        EXPECT_FALSE(daily);
    }
}

TEST_F(OnlineDailyRankingTest, TheOwnRankLineMedalsAndTheOwnRowsColour) {
    // No settling time, as six rows may spring back and the position for rank 2 would be lost
    // before it is read.
    const Ref<OnlineDailyRanking> daily = Open(true, Players(6, 2), 0);
    EXPECT_EQ(daily->myNum, 2);
    EXPECT_EQ(daily->numText->GetText(), "あなたの順位：2位");
    EXPECT_FLOAT_EQ(daily->onlineSetRanking->node.LocalPosition().y, 160);
    // From the own row down; scrolled to the start, the headroom and then the first.
    daily->scrollRect->scrollView->SetContentPosition({0, ROW, 0});
    Step(2);
    const auto rows = ShownRows(*daily);
    ASSERT_TRUE(rows.contains(1) && rows.contains(6));
    const char* medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    for (const auto& [rank, row] : rows) {
        SCOPED_TRACE(rank);
        // The row holds its index, one less than the rank it shows.
        EXPECT_EQ(row->number, rank - 1);
        EXPECT_EQ(row->nameText->PlainText(), Player(rank).userName);
        EXPECT_EQ(row->imageFrame->color, rank == 2 ? MY_ROW : OTHER_ROW);
        // A medal and a written rank exclude each other: ranks 1 to 3 show the picture, and from 4
        // on the text takes its place.
        EXPECT_EQ(row->numImage->node.IsActiveSelf(), rank <= 3);
        EXPECT_EQ(row->numText->node.IsActiveSelf(), rank > 3);
        if (rank <= 3) {
            EXPECT_EQ(row->numImage->Picture(), medals[rank - 1]);
        } else {
            EXPECT_EQ(row->numText->GetText(), fmt::format("{}位", rank));
        }
    }
}

TEST_F(OnlineDailyRankingTest, WithoutTheOwnRowTheListStartsAtTheFirstAndNoRowIsTheOwn) {
    for (const int count : {0, 5}) {
        SCOPED_TRACE(count);
        const Ref<OnlineDailyRanking> daily = Open(false, Players(count), 0);
        EXPECT_EQ(daily->numText->GetText(), "あなたの順位：ランク外");
        // Being unranked gives the same number as being first, so the row colours must not be
        // decided by it: with five players, row 1 still has to look like the others.
        EXPECT_EQ(daily->myNum, 1);
        // The list opens one row height down, with the first player at the top and the headroom
        // out of view.
        EXPECT_FLOAT_EQ(TopRank(*daily), 1);
        StepSeconds(0.6f);
        const auto rows = ShownRows(*daily);
        EXPECT_EQ(rows.size(), static_cast<size_t>(count));
        for (const auto& [rank, row] : rows) EXPECT_EQ(row->imageFrame->color, OTHER_ROW);
        daily->Hide();
        StepSeconds(0.5f);
    }
}

// A row's player comes from someone else's record: every number is checked at both ends of its table.
TEST_F(OnlineDailyRankingTest, ARowOpensItsCardWithTheRacketAndNumbersOutsideTheirTablesShowDefaults) {
    std::vector<UserData> list = Players(5);
    // Markup and a character that no font has, as a player may type them.
    const std::string name = "<color=#FF0000>赤</color>\U0001F3F8";
    // An empty title stands for the default one. A bad first word, second word or link each
    // discards the whole title, even when the other two are good. For the remaining fields the
    // fallback is what 0 shows, as the fifth case confirms. Address 47 still has a word of its
    // own, while 48 falls back.
    const struct {
        int achieve1, achieve2, link, gender, subject, club, address, pen;
        std::string title, genderWord, subjectWord, clubWord, addressWord;
        int racket;
    } cases[] = {
        {5, 6, 2, 1, 3, 4, 12, 3,
         std::string(OnlineUserData::AchiveList[5].word) + "が" + std::string(OnlineUserData::AchiveList[6].word), "女",
         std::string(OnlineUserData::SubjectList[3]), std::string(OnlineUserData::ClubList[4]),
         std::string(OnlineUserData::AddressList[12]), 3},
        {243, 0, 0, -1, 11, 19, 47, 99, "", "男", "国語", "野球部", "海外", 0},
        {243, 0, 0, -1, 11, 19, 48, 99, "", "男", "国語", "野球部", "北海道", 0},
        {-1, 0, 0, 2, -1, -1, -1, -1, "", "男", "国語", "野球部", "北海道", 0},
        {5, -2, 0, 0, 0, 0, 0, 0, "", "男", "国語", "野球部", "北海道", 0},
        {5, 6, 17, 0, 0, 0, 0, 0, "", "男", "国語", "野球部", "北海道", 0},
        {5, 6, -1, 0, 0, 0, 0, 0, "", "男", "国語", "野球部", "北海道", 0},
    };
    const Ref<OnlineDailyRanking> daily = Open(true, list);
    for (const auto& c : cases) {
        // Index 2 is rank 3. The dialog took its own copy of the list, so the edit has to be made
        // there; the card reads the entry when the row is clicked, and the open dialog can serve
        // every case.
        UserData& user = daily->userList[2];
        user.userName = name;
        user.achieve1 = c.achieve1;
        user.achieve2 = c.achieve2;
        user.achieveLink = c.link;
        user.gender = c.gender;
        user.subject = c.subject;
        user.club = c.club;
        user.address = c.address;
        user.kindPen = c.pen;
        user.color = 1;
        user.age = 14;
        SCOPED_TRACE(c.achieve1);
        ShownRows(*daily).at(3)->Click();
        // Long enough for the card to be up, yet too short for its racket, which is the span in
        // which the next two clicks must be refused.
        StepSeconds(0.2f);
        // Before the racket shows, the card does not close, and no other row opens.
        const OnlineRankingUser& card = *daily->user;
        EXPECT_TRUE(card.showFlg);
        daily->user->ClickHide();
        ShownRows(*daily).at(1)->Click();
        StepSeconds(0.3f);
        EXPECT_TRUE(card.dialog.IsActiveSelf());
        EXPECT_EQ(card.textNum->GetText(), "3位");
        // The default title depends on the wins, which stay at the 997 of rank 3 in every case.
        const std::string defaultTitle(
            OnlineUserData::AchiveList[OnlineUserData::CheckDefaultAchieveWinNum(user.battleWin)].word);
        EXPECT_EQ(card.textAchieve->GetText(), c.title.empty() ? defaultTitle : c.title);
        // The tags must come out as typed. Were they read as markup, they would be missing from
        // the plain text.
        EXPECT_EQ(card.textName->PlainText(), name);
        EXPECT_EQ(card.textGender->GetText(), c.genderWord);
        EXPECT_EQ(card.textSubject->GetText(), c.subjectWord);
        EXPECT_EQ(card.textClub->GetText(), c.clubWord);
        EXPECT_EQ(card.textAddress->GetText(), c.addressWord);
        EXPECT_EQ(card.textAge->GetText(), "14才");
        EXPECT_EQ(card.textBattle->GetText(), "997勝3敗");
        ASSERT_TRUE(card.selectRacketObj.at(c.racket));
        for (int no = 0; no < std::ssize(card.selectRacketObj); ++no) {
            // The racket list may have gaps, so empty entries are passed over; the assertion above
            // makes sure that the expected one exists.
            if (card.selectRacketObj[no]) {
                EXPECT_EQ(card.selectRacketObj[no].IsActiveSelf(), no == c.racket) << no;
            }
        }
        // The card's copy took the default; the list keeps what came.
        EXPECT_EQ(daily->userList[2].achieve1, c.achieve1);
        // The same call that was refused at 0.2 seconds is accepted now that the racket is
        // showing, and the next case needs the card gone.
        daily->user->ClickHide();
        StepSeconds(0.4f);
        EXPECT_FALSE(card.Frame.IsActiveSelf());
        EXPECT_FALSE(card.dialog.IsActiveSelf());
    }
}

// Each number is raised to 0 on its own: -10 wins become 0 while the 70 losses beside them stay.
TEST_F(OnlineDailyRankingTest, ADamagedRecordsNegativeAgeOrCountShowsAsNoneOnItsCard) {
    std::vector<UserData> list = Players(5);
    const Ref<OnlineDailyRanking> daily = Open(true, list);
    UserData& user = daily->userList[2];
    user.age = -4;
    user.battleWin = -10;
    user.battleLose = 70;
    ShownRows(*daily).at(3)->Click();
    StepSeconds(0.5f);
    const OnlineRankingUser& card = *daily->user;
    ASSERT_TRUE(card.dialog.IsActiveSelf());
    EXPECT_EQ(card.textAge->GetText(), "0才");
    EXPECT_EQ(card.textBattle->GetText(), "0勝70敗");
    // The list keeps what came.
    EXPECT_EQ(daily->userList[2].age, -4);
}

TEST_F(OnlineDailyRankingTest, TheDayButtonsWaitAndThenAskThePageForTheirDay) {
    // A bare page with just the scene attached is enough, since the test looks at nothing but the
    // day flag that the buttons change.
    const Ref<OnlineRanking> page = scene->node.AddChild("Page").Add<OnlineRanking>();
    page->sceneOnline = scene;
    for (const bool today : {false, true}) {
        SCOPED_TRACE(today);
        page->toDayFlg = !today;
        // Opened for the opposite day, because the button for a day is shown on the other day's
        // dialog.
        const Ref<OnlineDailyRanking> daily = Open(!today, Players(3), 0);
        daily->onlineRanking = page;
        const auto click = [&] { today ? daily->ClickToDayDaily() : daily->ClickYesterdayDaily(); };
        StepSeconds(0.6f);
        // Too early at about 0.6 seconds, so the page keeps its day. The same click 0.3 seconds
        // later goes through.
        click();
        EXPECT_EQ(page->toDayFlg, !today);
        StepSeconds(0.3f);
        click();
        EXPECT_EQ(page->toDayFlg, today);
        daily->Hide();
        StepSeconds(0.5f);
    }
}

// What the back key asks of the dialog through the ranking page: the card goes first, then the dialog.
TEST_F(OnlineDailyRankingTest, ACloseWhileTheCardIsUpClosesTheCardAndTheDialogStays) {
    // Built by hand instead of through Open, since the test needs the parent at the end and has to
    // act while the dialog is still opening.
    const Node parent = scene->node.AddChild("DailyParent");
    const Ref<OnlineDailyRanking> daily =
        Instantiate(online_templates::BuildDailyRanking, parent).Get<OnlineDailyRanking>();
    daily->Show(true, Players(30));
    StepSeconds(0.3f);
    // A close during the opening is dropped, not kept for later: after another 0.4 seconds the
    // dialog still stands.
    daily->Hide();  // still opening
    StepSeconds(0.4f);
    ASSERT_TRUE(daily);
    EXPECT_TRUE(daily->Frame.IsActiveSelf());

    daily->ShowUser(0, 0);
    StepSeconds(0.6f);
    ASSERT_TRUE(daily->user->showFlg);
    daily->ClickYesterdayDaily();  // refused while the card is up
    // Nor does a drag on the card move the list behind it.
    const float listY = daily->onlineSetRanking->node.LocalPosition().y;
    driver->Drag({375, 500}, {375, 900}, 6);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(daily->onlineSetRanking->node.LocalPosition().y, listY);
    // The first close takes down the card alone. It needs a second one, further below, to close
    // the dialog itself.
    daily->Hide();
    StepSeconds(0.4f);
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->user->Frame.IsActiveSelf());
    EXPECT_TRUE(daily->Frame.IsActiveSelf());
    EXPECT_TRUE(daily->dialog.IsActiveSelf());

    daily->Hide();
    StepSeconds(0.4f);
    EXPECT_FALSE(daily);
    // The whole instantiated tree has to go, so that opening the ranking again and again leaves
    // nothing behind under its parent.
    EXPECT_EQ(parent.ChildCount(), 0);
}

// A whole day's list from the backend, scrolled by finger from the player's own row to the end and back.
TEST_F(OnlineDailyRankingTest, ThreeHundredPlayersScrollWithAFewRowsThatAlwaysShowTheirOwnRank) {
    constexpr int PLAYERS = 300, MY_RANK = 120;
    Seed(PLAYERS, true);
    std::vector<UserData> list = Fetch(true);
    ASSERT_EQ(list.size(), static_cast<size_t>(PLAYERS));
    EXPECT_EQ(list.front().userId, "p1");
    EXPECT_EQ(list.back().userId, "p300");
    // The seeded records carry the ids p1 to p300, so the player's own id is put in after
    // fetching.
    list[MY_RANK - 1].userId = MY_ID;

    const Ref<OnlineDailyRanking> daily = Open(true, list);
    EXPECT_EQ(daily->numText->GetText(), fmt::format("あなたの順位：{}位", MY_RANK));
    EXPECT_FLOAT_EQ(TopRank(*daily), MY_RANK);
    // Three hundred players must not mean three hundred rows: a dozen at most are kept and
    // refilled as the list moves.
    EXPECT_LE(daily->scrollRect->Rows().size(), 12u);
    EXPECT_TRUE(ShownRows(*daily).contains(MY_RANK));

    // A reused row that kept its former player's name or colour would fail here. The assertions
    // leave just the lambda, so the scrolling goes on after a failure.
    const auto check = [&] {
        for (const auto& [rank, row] : ShownRows(*daily)) {
            ASSERT_EQ(row->nameText->PlainText(), Player(rank).userName) << rank;
            ASSERT_EQ(row->imageFrame->color, rank == MY_RANK ? MY_ROW : OTHER_ROW) << rank;
        }
    };
    for (int flick = 0; flick < 40; ++flick) {
        // Dragging towards a higher y raises the content and brings up the later ranks. The loop
        // further down goes the other way.
        driver->Drag({375, 500}, {375, 950}, 6);
        Step(3);
        check();
    }
    // Gives the momentum of the last flick, and any spring back from beyond the end, time to die
    // down.
    StepSeconds(3);
    // At the end the last player's row stands whole inside the view.
    const float end = ROW * (PLAYERS + 1) - daily->scrollRect->viewSize.y;
    EXPECT_NEAR(daily->onlineSetRanking->node.LocalPosition().y, end, 1);
    EXPECT_TRUE(ShownRows(*daily).contains(PLAYERS));
    check();

    for (int flick = 0; flick < 40; ++flick) {
        driver->Drag({375, 950}, {375, 500}, 6);
        Step(3);
        check();
    }
    StepSeconds(3);
    // Scrolled back by hand the list rests at 0 with the headroom showing, unlike a list just
    // opened without an own row, which starts at 80.
    EXPECT_NEAR(daily->onlineSetRanking->node.LocalPosition().y, 0, 1);
    EXPECT_TRUE(ShownRows(*daily).contains(1));

    // None of the drags chose a row; a tap does, here the first below the headroom.
    EXPECT_TRUE(daily->user->showOkFlg);
    // The row's place is read after the list has come to rest, as the tap goes to a point on the
    // screen and not to the row itself.
    const Vec3 first = ShownRows(*daily).at(1)->node.Position();
    driver->TapAt({first.x, first.y});
    StepSeconds(0.6f);
    EXPECT_TRUE(daily->user->showFlg);
    EXPECT_EQ(daily->user->textNum->GetText(), "1位");
}

}  // namespace
}  // namespace brisken
