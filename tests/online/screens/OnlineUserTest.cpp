/*
 * Checks what a player card shows for another player's record, above all when its numbers lie
 * outside their tables. The title rules are tested directly through TitleText. The other tests
 * fill scene->rivalData, open the lobby, activate the rival's card and call SetRivalData, which
 * takes the record over to the card. Several then step ten frames, because the card writes its
 * texts again as it runs and the result must hold after that too.
 */
#include "OnlineLobbyFixture.h"
#include "engine/ui/Text.h"
#include "online/screens/OnlineUser.h"

namespace brisken {
namespace {

using OnlineUserTest = OnlineLobbyTest;

// `row` must be a valid index of the table, as it is not checked here.
std::string Word(int row) {
    return std::string(OnlineUserData::AchiveList[row].word);
}

// The expected title comes from the same table and rule that the game uses, so a changed word
// doesn't break the tests.
std::string DefaultFor(int win) {
    return Word(OnlineUserData::CheckDefaultAchieveWinNum(win));
}

// Another player's record may hold any number: both ends of every table are checked.
TEST(OnlineUserTitle, ANumberOutsideItsTableOrNoWordAtAllGivesTheDefaultTitleOfTheWins) {
    struct Case {
        int achieve1, achieve2, link, win;
        std::string expected;
    };
    // Rows 243 and -1 are outside the word table, and links 17 and -1 outside the link table; one
    // bad number is enough to drop the whole title for the default. In the last case word 0 and
    // link 0 add nothing, so word 6 stands alone.
    const Case cases[] = {
        {0, 0, 0, 1200, DefaultFor(1200)},       {243, 5, 1, 40, DefaultFor(40)}, {-1, 5, 1, 40, DefaultFor(40)},
        {5, -7, 1, 40, DefaultFor(40)},          {5, 6, 17, 40, DefaultFor(40)},  {5, 6, -1, 40, DefaultFor(40)},
        {5, 6, 2, 40, Word(5) + "が" + Word(6)}, {0, 6, 0, 40, Word(6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnlineUser::TitleText(c.achieve1, c.achieve2, c.link, c.win), c.expected)
            << c.achieve1 << " " << c.achieve2 << " " << c.link;
    }
    // If both defaults were the same word, the tests that tell 1200 wins from 0 would prove
    // nothing.
    EXPECT_NE(DefaultFor(1200), DefaultFor(0));
}

TEST_F(OnlineUserTest, TheDefaultTitleFollowsTheShownRecordEvenOnTheFirstFill) {
    FillRecord(*scene->rivalData, "rival", 1200, 10);
    OpenLobby();
    main->rivalUser->node.SetActive(true);
    main->SetRivalData();
    Step(10);
    EXPECT_EQ(main->rivalUser->textAchieve->GetText(), DefaultFor(1200));

    // The same card is filled again with no wins, so a title kept from the first fill would show
    // up here.
    FillRecord(*scene->rivalData, "rival", 0, 0);
    main->SetRivalData();
    Step(10);
    EXPECT_EQ(main->rivalUser->textAchieve->GetText(), DefaultFor(0));
}

TEST_F(OnlineUserTest, WordsOutsideTheirListsShowTheFirstAndTheCardShowsItsTexts) {
    OnlineUserData& rival = *scene->rivalData;
    FillRecord(rival, "x", 3, 4);
    // Each of these five values lies outside its list, on one side or the other, and each must
    // fall back to index 0.
    rival.gender = 2;
    rival.subject = -1;
    rival.club = 19;
    rival.address = 48;  // one past abroad
    rival.tactics = -2;
    OpenLobby();
    main->rivalUser->node.SetActive(true);
    main->SetRivalData();
    Step(10);
    const OnlineUser& card = *main->rivalUser;
    EXPECT_EQ(card.gender, 0);
    EXPECT_EQ(card.subject, 0);
    EXPECT_EQ(card.club, 0);
    EXPECT_EQ(card.address, 0);
    EXPECT_EQ(card.tactics, 0);
    EXPECT_EQ(card.textGender->GetText(), "男");
    EXPECT_EQ(card.textSubject->GetText(), "国語");
    EXPECT_EQ(card.textClub->GetText(), "野球部");
    EXPECT_EQ(card.textAddress->GetText(), "北海道");
    EXPECT_EQ(card.textTactics->GetText(), OnlineUserData::TacticsList[0]);
    EXPECT_EQ(card.textBattle->GetText(), "3勝4敗");
    EXPECT_EQ(card.textAge->GetText(), "15才");
}

TEST_F(OnlineUserTest, ADamagedRecordsNegativeAgeOrCountShowsAsNone) {
    struct Case {
        int age, win, lose;
        const char *ageText, *battleText;
    };
    OpenLobby();
    main->rivalUser->node.SetActive(true);
    // Only the negative numbers become 0: -10 wins and 70 losses read as 0 and 70, so one bad
    // field doesn't spoil its neighbour.
    for (const Case& c : {Case{-4, -10, 70, "0才", "0勝70敗"}, Case{9, 5, -2, "9才", "5勝0敗"}}) {
        SCOPED_TRACE(c.battleText);
        FillRecord(*scene->rivalData, "r", c.win, c.lose);
        scene->rivalData->age = c.age;
        main->SetRivalData();
        // Read before any step, so the texts must be right as soon as SetRivalData returns.
        EXPECT_EQ(main->rivalUser->textAge->GetText(), c.ageText);
        EXPECT_EQ(main->rivalUser->textBattle->GetText(), c.battleText);
        Step(10);  // and as the card writes its texts again
        EXPECT_EQ(main->rivalUser->textAge->GetText(), c.ageText);
        EXPECT_EQ(main->rivalUser->textBattle->GetText(), c.battleText);
    }
}

// A name is what the player typed: markup in it is shown as it stands.
TEST_F(OnlineUserTest, ANameIsDrawnLiterally) {
    const std::string name = "<color=#FF0000>赤</color><size=90>";
    FillRecord(*scene->rivalData, name, 0, 0);
    OpenLobby();
    main->rivalUser->node.SetActive(true);
    main->SetRivalData();
    Step(10);
    EXPECT_EQ(main->rivalUser->textName->PlainText(), name);
}

TEST_F(OnlineUserTest, ARacketOutsideTheTableShowsTheFirstAndACardKeepsTheModelsItMade) {
    OnlineUser& card = *main->rivalUser;
    OpenLobby();
    main->rivalUser->node.SetActive(true);
    // One number past the end and one below zero, both of which must show the model of racket 0.
    for (const int pen : {99, -3}) {
        FillRecord(*scene->rivalData, "r", 0, 0);
        scene->rivalData->kindPen = pen;
        scene->rivalData->penColor = 7;
        main->SetRivalData();
        ASSERT_TRUE(card.selectRacketObj[0]);
        EXPECT_TRUE(card.selectRacketObj[0].IsActiveSelf());
    }
    scene->rivalData->kindPen = 3;
    main->SetRivalData();
    // This handle is compared after a change to racket 3 and back: the card must hide the model
    // and show the same one again, not make a second.
    const Node first = card.selectRacketObj[0];
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(card.selectRacketObj[3].IsActiveSelf());
    scene->rivalData->kindPen = 0;
    main->SetRivalData();
    EXPECT_EQ(card.selectRacketObj[0], first);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(card.selectRacketObj[3].IsActiveSelf());
}

}  // namespace
}  // namespace brisken
