/*
 * Opens the reward dialog over the title scene and checks the panel, texts, light and page button
 * it shows, turning pages and closing it with scripted taps. The fixture stores the national title
 * count before it opens the dialog, since both the count text and the offer of a racket page
 * depend on it. The flags that record an offered racket are saved and outlive a closing, so within
 * a test the order of the openings decides what the next one shows. Waits after each action let
 * the dialog settle before it is checked or touched again.
 */
#include "data/GameSaveData.h"
#include "engine/render/Light.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "rally/racket/RacketScript.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

using enum GameSaveData::TournamentType;
using Dialog = TournamentRewardDialog;

// The prize rackets' numbers are consecutive, so the distance from the first is the page index: 50
// gives page 0 and 51 gives page 1.
constexpr int RACKET_50 = 50, RACKET_51 = 51;

// The dialog as the bracket screen and the victory production open it, built over the title.
class TournamentRewardDialogTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        holder = SceneManager::Instance()->node.AddChild("RewardHolder");
        // Built as a template is, then brought to life.
        holder.SetActive(false);
        dialog = BuildRewardDialog(holder);
        holder.SetActive(true);
        Step();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the holder hangs from the scene's node, so it goes
        // before the base class tears down.
        holder.Destroy();
        MenuTest::TearDown();
    }

    // The count is saved as national titles whatever type is opened, because the local panels show
    // that count too. The dialog must be closed beforehand, as a request made while it is up is
    // ignored.
    void Open(GameSaveData::TournamentType type, bool help, int nationalTitles) {
        GameSaveData::SetTournamentVictoryNum(nationalTitles, NATIONAL_COMPE);
        dialog->Open(type, help);
        StepSeconds(0.7f);
    }
    void Close() {
        Play("tap ClickReturnButton");
        StepSeconds(0.7f);
    }
    void PressPage() {
        Play("tap ClickPageChange");
        StepSeconds(0.5f);
    }
    bool HasPageButton() const { return dialog->pageChange.IsActiveSelf(); }
    // Takes racket 50 or 51; another number would index outside the two racket pages.
    Node RacketPage(int racket) const { return dialog->pageObjList[Dialog::RACKET_PAGES].page[racket - RACKET_50]; }

    static std::vector<std::string> Texts(const std::vector<Ref<Text>>& labels) {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : labels) texts.push_back(label->GetText());
        return texts;
    }

    Node holder;
    Ref<Dialog> dialog;
};

TEST_F(TournamentRewardDialogTest, TheExplanationShowsTheLevelsPointsAndTheNationalCountAndTheLightOnlyWhileUp) {
    struct Case {
        GameSaveData::TournamentType type;
        int panel;
        const char* points;
        bool hasPages;
    };
    // MAX is no level of its own; the dialog treats it as the prefectural one, with the local
    // panel and 1000P.
    const Case cases[] = {
        {PREFECTURAL_COMPE, Dialog::EXPLAIN_LOCAL, "1000P", false},
        {REGIONAL_COMPE, Dialog::EXPLAIN_LOCAL, "1500P", false},
        {NATIONAL_COMPE, Dialog::EXPLAIN_NATIONAL, "3000P", true},
        {GameSaveData::TournamentType::MAX, Dialog::EXPLAIN_LOCAL, "1000P", false},
    };
    ASSERT_FALSE(dialog->light->IsOn());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Seven titles is past the five at which the reward view offers racket 50. The flag
        // checked after the loop thus shows that the explanation leaves the offer unused.
        Open(c.type, true, 7);
        EXPECT_EQ(dialog->GetDialog(), dialog->dialogList[c.panel]);
        EXPECT_TRUE(dialog->GetDialog().IsActive());
        EXPECT_THAT(Texts(dialog->pointText), testing::Each(std::string(c.points)));
        EXPECT_THAT(Texts(dialog->tournamentVictoryNumText), testing::Each(std::string("7回")));
        EXPECT_TRUE(dialog->light->IsOn());
        EXPECT_EQ(HasPageButton(), c.hasPages);
        // The national explanation has one further page, which replaces the panel, so one press
        // reaches the end and takes the button away.
        if (c.hasPages) {
            PressPage();
            const Node page = dialog->pageObjList[Dialog::NATIONAL_PAGES].page[0];
            EXPECT_TRUE(page.IsActive());
            EXPECT_FALSE(dialog->dialogList[c.panel].IsActiveSelf());
            EXPECT_FALSE(HasPageButton()) << "the button goes with the last page";
        }
        Close();
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_FALSE(dialog->light->IsOn());
        EXPECT_FALSE(HasPageButton());
        // Panels left on here would still be showing when the next case opens a different one.
        for (const Node& panel : dialog->dialogList) EXPECT_FALSE(panel.IsActiveSelf());
    }
    // The explanation offers no racket.
    EXPECT_FALSE(Dialog::IsRacketGetDialog(RACKET_50));
}

TEST_F(TournamentRewardDialogTest, AfterALocalTitleItShowsThePointsWithNoPage) {
    // Twelve national titles are past both racket thresholds, five and ten, yet a regional win
    // offers no page and sets no flag.
    Open(REGIONAL_COMPE, false, 12);
    EXPECT_EQ(dialog->GetDialog(), dialog->dialogList[Dialog::REWARD_LOCAL]);
    EXPECT_THAT(Texts(dialog->pointText), testing::Each(std::string("1500P")));
    EXPECT_THAT(Texts(dialog->tournamentVictoryNumText), testing::Each(std::string("12回")));
    EXPECT_FALSE(HasPageButton());
    EXPECT_FALSE(Dialog::IsRacketGetDialog(RACKET_50));

    // A second request while it is up would strand the panel on show.
    dialog->Open(NATIONAL_COMPE, false);
    // The national request changed nothing: the regional panel is still the current one, so
    // closing hides the panel that is on show.
    EXPECT_EQ(dialog->GetDialog(), dialog->dialogList[Dialog::REWARD_LOCAL]);
    Play("back");
    StepSeconds(0.7f);
    EXPECT_FALSE(dialog->IsOpen()) << "the back key closes it";
    EXPECT_FALSE(dialog->light->IsOn());
}

// The counts run upwards through one save: 4 offers nothing, 5 offers racket 50, 6 nothing, 10
// racket 51 and 11 nothing. Opening at 10 without the earlier step at 5 would take the other path,
// through both rackets.
TEST_F(TournamentRewardDialogTest, EachPrizeRacketsPageIsOfferedOnceFromItsThreshold) {
    Open(NATIONAL_COMPE, false, 4);
    EXPECT_EQ(dialog->GetDialog(), dialog->dialogList[Dialog::REWARD_NATIONAL]);
    EXPECT_FALSE(HasPageButton());
    Close();

    Open(NATIONAL_COMPE, false, 5);
    // Checked before the page is turned, since closing the dialog without looking at the page uses
    // up the offer all the same.
    EXPECT_TRUE(Dialog::IsRacketGetDialog(RACKET_50)) << "set as the page is offered";
    ASSERT_TRUE(HasPageButton());
    PressPage();
    EXPECT_TRUE(RacketPage(RACKET_50).IsActive());
    EXPECT_FALSE(dialog->dialogList[Dialog::REWARD_NATIONAL].IsActiveSelf());
    EXPECT_FALSE(HasPageButton());
    Close();
    EXPECT_FALSE(RacketPage(RACKET_50).IsActiveSelf());

    Open(NATIONAL_COMPE, false, 6);
    EXPECT_FALSE(HasPageButton());
    Close();

    // Racket 50 was offered at five, so the first page here is already that of racket 51 and one
    // press ends the pages.
    Open(NATIONAL_COMPE, false, 10);
    ASSERT_TRUE(HasPageButton());
    EXPECT_TRUE(Dialog::IsRacketGetDialog(RACKET_51));
    PressPage();
    EXPECT_TRUE(RacketPage(RACKET_51).IsActive());
    EXPECT_FALSE(HasPageButton());
    Close();

    Open(NATIONAL_COMPE, false, 11);
    EXPECT_FALSE(HasPageButton());
}

TEST_F(TournamentRewardDialogTest, FirstOfferedAtTenItLeadsThroughBothRacketsAndOffersTheSecondAgainNextTime) {
    Prefs::SetInt("PREF_RACKET_GET_DIALOG_50", 2);  // only 1 counts as set
    Open(NATIONAL_COMPE, false, 10);
    EXPECT_EQ(Prefs::GetInt("PREF_RACKET_GET_DIALOG_50"), 1);
    ASSERT_TRUE(HasPageButton());
    PressPage();
    EXPECT_TRUE(RacketPage(RACKET_50).IsActive());
    ASSERT_TRUE(HasPageButton());
    PressPage();
    EXPECT_TRUE(RacketPage(RACKET_51).IsActive());
    EXPECT_FALSE(RacketPage(RACKET_50).IsActiveSelf());
    EXPECT_FALSE(HasPageButton());
    // Opening marked racket 50, the first page offered, and reaching racket 51 by a second press
    // did not mark it. That is why the next opening offers it again.
    EXPECT_FALSE(Dialog::IsRacketGetDialog(RACKET_51));
    Close();

    // With racket 50 marked, 51 is now the first page offered, so this opening sets its flag.
    Open(NATIONAL_COMPE, false, 11);
    ASSERT_TRUE(HasPageButton());
    PressPage();
    EXPECT_TRUE(RacketPage(RACKET_51).IsActive());
    EXPECT_TRUE(Dialog::IsRacketGetDialog(RACKET_51));
}

TEST_F(TournamentRewardDialogTest, ThePrizeRacketsStandAtTheirAnchorsFromTheStartAndOutOfRangeMeansRacketZero) {
    // The dialog has not been opened here, so the rackets must come from building and starting it.
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(dialog->rewardRacketAnchor[i].anchor.empty());
        for (const Node& anchor : dialog->rewardRacketAnchor[i].anchor) {
            const Ref<RacketScript> racket = anchor.GetInChildren<RacketScript>(true);
            ASSERT_TRUE(racket);
            EXPECT_EQ(racket->node.Parent(), anchor);
            EXPECT_EQ(racket->node.LocalPosition().z, 0);
        }
    }
    // Placed under the holder so that the rackets made here are destroyed with it in TearDown.
    const Node anchor = holder.AddChild("Anchor");
    const Node stray = Dialog::CreateRacket(999, anchor);
    const Node zero = Dialog::CreateRacket(0, anchor);
    // An unknown number is compared with racket 0 by scale and position, which CreateRacket sets
    // for the model it makes.
    EXPECT_EQ(stray.LocalScale(), zero.LocalScale());
    EXPECT_EQ(stray.LocalPosition(), zero.LocalPosition());
    // Without an anchor the result is an empty node, even though the number is out of range as
    // well.
    EXPECT_FALSE(Dialog::CreateRacket(-4, Node()));
}

}  // namespace
}  // namespace brisken
