/*
 * Opens the participant card on stored entrants and checks its texts, its racket model and when it
 * accepts a call to show or hide. A test saves an entrant under a slot number, then shows that
 * slot, and the card turns the record into words and a coloured racket. Opening and closing both
 * take time, and flags on the card refuse requests that come too early, so the tests wait between
 * steps. Records with numbers out of range must still give a readable card.
 */
#include <tuple>

#include "data/GameSaveData.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "online/client/OnlineUserData.h"
#include "online/client/UserData.h"
#include "rally/racket/RacketScript.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/TournamentUser.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

// The card as the bracket screen opens it for a tapped plate, built over the title.
class TournamentUserTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        holder = SceneManager::Instance()->node.AddChild("CardHolder");
        holder.SetActive(false);
        // Built under an inactive holder, so the card starts when the holder is switched on with
        // everything in place.
        card = BuildParticipantCard(holder);
        holder.SetActive(true);
        Step();
    }
    void TearDown() override {
        holder.Destroy();
        MenuTest::TearDown();
    }

    // A record whose numbers are all in range, so a test can spoil chosen fields and know that the
    // others show normally. The name carries tags on purpose, to show that they are printed and
    // not applied.
    static UserData Entrant() {
        UserData user;
        user.userName = "<b>みどり</b>";
        user.kindPen = 7;
        user.color = 2;
        user.gender = 1;
        user.age = 16;
        user.subject = 4;
        user.club = 9;
        user.address = 12;
        user.achieve1 = 11;
        user.achieve2 = 13;
        user.achieveLink = 7;
        user.battleWin = 12;
        user.battleLose = 3;
        return user;
    }

    // Needs a card that is fully closed, since Show is ignored while one is up or closing. The
    // wait is long enough for the card to open and accept ClickHide.
    void ShowAndSettle(int slot) {
        card->Show(slot);
        StepSeconds(0.7f);
    }
    Node ShownModel() const {
        // A model is made when its racket is first shown, so entries of this list can be empty.
        for (const Node& model : card->selectRacketObj) {
            if (model && model.IsActiveSelf()) return model;
        }
        return {};
    }

    // The colour whose material the model wears, or -1.
    static int ColorOf(Node model) {
        // Compares the first palette colour alone, which is enough as long as the racket's
        // materials differ in it; with equal ones the lowest index is returned. The model must not
        // be empty.
        const Ref<RacketScript> racket = model.Get<RacketScript>();
        const Color worn = model.Get<MeshRenderer>()->material.palette[0];
        for (int color = 0; color < std::ssize(racket->colorMaterial); ++color) {
            if (racket->colorMaterial[color].palette[0] == worn) return color;
        }
        return -1;
    }

    Node holder;
    Ref<TournamentUser> card;
};

TEST_F(TournamentUserTest, TheCardShowsTheStoredRecordWithItsRacketInItsColourAndClosesByItsButton) {
    GameSaveData::SetTournamentUserData(3, Entrant());
    EXPECT_FALSE(card->dialog.IsActiveSelf());
    EXPECT_FALSE(card->Frame.IsActiveSelf());

    // No time passes before the next checks, so they see the card in the middle of opening:
    // backdrop up, not ready for another Show and not yet closable.
    card->Show(3);
    EXPECT_TRUE(card->Frame.IsActive()) << "the backdrop takes touches at once";
    EXPECT_FALSE(card->showOkFlg);
    card->ClickHide();
    EXPECT_TRUE(card->Frame.IsActive()) << "not closable before its racket shows";
    StepSeconds(0.7f);

    EXPECT_TRUE(card->dialog.IsActive());
    EXPECT_TRUE(card->showFlg);
    EXPECT_TRUE(card->deleteOkFlg);
    // The win count is passed along with the title numbers because the default title depends on
    // it.
    EXPECT_EQ(card->textAchieve->GetText(), OnlineUserData::ComposeTitle(11, 13, 7, 12));
    EXPECT_EQ(card->textName->GetText(), "<b>みどり</b>") << "a name is never markup";
    EXPECT_EQ(card->textGender->GetText(), "女");
    EXPECT_EQ(card->textAge->GetText(), "16才");
    EXPECT_EQ(card->textSubject->GetText(), "理科");
    EXPECT_EQ(card->textClub->GetText(), "吹奏楽部");
    EXPECT_EQ(card->textAddress->GetText(), OnlineUserData::AddressList[12]);
    EXPECT_EQ(card->textBattle->GetText(), "12勝3敗");
    const Node model = ShownModel();
    ASSERT_TRUE(model);
    // The list is indexed by the record's kindPen, 7 here.
    EXPECT_EQ(model, card->selectRacketObj[7]);
    EXPECT_EQ(ColorOf(model), 2);

    Play("tap ClickHide");
    // The backdrop goes at once on the tap, while the card itself takes time to leave. Another
    // card is accepted after it has gone.
    EXPECT_FALSE(card->Frame.IsActiveSelf());
    EXPECT_FALSE(card->showFlg);
    StepSeconds(0.5f);
    EXPECT_FALSE(card->dialog.IsActiveSelf());
    EXPECT_TRUE(card->showOkFlg);
}

TEST_F(TournamentUserTest, NumbersOutOfRangeShowFirstWordsTheDefaultTitleAndRacketZero) {
    UserData user = Entrant();
    user.kindPen = 500;
    user.color = 9;
    user.gender = 5;
    user.subject = -1;
    user.club = 19;
    user.address = 47;
    // The link is still valid here, so this title number alone is what brings the default title
    // for 0 wins.
    user.achieve1 = 243;
    user.battleWin = 0;
    user.battleLose = 0;
    GameSaveData::SetTournamentUserData(5, user);
    ShowAndSettle(5);
    EXPECT_EQ(card->textAchieve->GetText(),
              OnlineUserData::AchiveList[OnlineUserData::CheckDefaultAchieveWinNum(0)].word);
    EXPECT_EQ(card->textGender->GetText(), OnlineUserData::GenderList[0]);
    EXPECT_EQ(card->textSubject->GetText(), OnlineUserData::SubjectList[0]);
    EXPECT_EQ(card->textClub->GetText(), OnlineUserData::ClubList[0]);
    EXPECT_EQ(card->textAddress->GetText(), OnlineUserData::AddressList[0]);
    EXPECT_EQ(card->textBattle->GetText(), "0勝0敗");
    EXPECT_EQ(ShownModel(), card->selectRacketObj[0]);
    EXPECT_EQ(ColorOf(ShownModel()), 0);

    // A link past its list falls back as a title past its list does.
    user.achieve1 = 11;
    // Here the title number is good and the link is not. The wins are raised to 40 so that the
    // expected title is looked up for the new count.
    user.achieveLink = 17;
    user.battleWin = 40;
    GameSaveData::SetTournamentUserData(5, user);
    // The card has to close first, or the Show for the changed record would be ignored. The same
    // slot is used again, so this also checks that the card reads the record anew when it is
    // shown.
    card->ClickHide();
    StepSeconds(0.5f);
    ShowAndSettle(5);
    EXPECT_EQ(card->textAchieve->GetText(),
              OnlineUserData::AchiveList[OnlineUserData::CheckDefaultAchieveWinNum(40)].word);
}

TEST_F(TournamentUserTest, ADamagedRecordsNegativeAgeOrCountShowsAsNone) {
    struct Case {
        int age, win, lose;
        const char *ageText, *battleText;
    };
    // Each negative number becomes 0 by itself and its partner is kept: -10 wins and 70 losses
    // read as 0 and 70, not as an empty record.
    for (const Case& c : {Case{-4, -10, 70, "0才", "0勝70敗"}, Case{9, 5, -2, "9才", "5勝0敗"}}) {
        SCOPED_TRACE(c.battleText);
        UserData user = Entrant();
        // Assigning one tie to another copies the three values in order, so both lists must name
        // age, wins and losses alike.
        std::tie(user.age, user.battleWin, user.battleLose) = std::tie(c.age, c.win, c.lose);
        GameSaveData::SetTournamentUserData(4, user);
        ShowAndSettle(4);
        EXPECT_EQ(card->textAge->GetText(), c.ageText);
        EXPECT_EQ(card->textBattle->GetText(), c.battleText);
        // Closed and waited out so that the next case can open its own record in the same slot.
        card->ClickHide();
        StepSeconds(0.5f);
    }
}

TEST_F(TournamentUserTest, ATapWhileACardIsUpOrClosingIsIgnoredAndAModelIsMadeOnce) {
    UserData other = Entrant();
    other.userName = "たくみ";
    other.kindPen = 3;
    GameSaveData::SetTournamentUserData(1, Entrant());
    GameSaveData::SetTournamentUserData(2, other);
    ShowAndSettle(1);
    const Node first = ShownModel();
    card->Show(2);
    StepSeconds(0.7f);
    EXPECT_EQ(card->textName->GetText(), "<b>みどり</b>") << "still the first card";

    card->ClickHide();
    // Called with no time between, while the first card is still closing. The request is dropped,
    // not kept for later, so the card stays closed after the wait.
    card->Show(2);
    StepSeconds(0.5f);
    EXPECT_FALSE(card->dialog.IsActiveSelf()) << "a tap while it closes opened nothing";

    ShowAndSettle(2);
    EXPECT_EQ(card->textName->GetText(), "たくみ");
    EXPECT_EQ(ShownModel(), card->selectRacketObj[3]);
    // The models share the card, so the first racket must be hidden when another takes its place.
    EXPECT_FALSE(first.IsActiveSelf());
    card->ClickHide();
    StepSeconds(0.5f);
    ShowAndSettle(1);
    // The same node comes back when the racket is shown again, so repeated openings do not pile up
    // models.
    EXPECT_EQ(ShownModel(), first) << "the model made the first time";

    card->Show(-1);
    card->Show(8);
    EXPECT_FALSE(card->showOkFlg);
}

TEST_F(TournamentUserTest, ASceneLeftWithTheCardUpComesBackWithoutIt) {
    GameSaveData::SetTournamentUserData(0, Entrant());
    card->Show(0);
    // Stops partway through the opening, which the other tests give 0.7 seconds.
    StepSeconds(0.15f);
    holder.SetActive(false);
    // Time passes while the card is inactive, and this must not leave an opening to be resumed on
    // return.
    StepSeconds(1);
    holder.SetActive(true);
    Step();
    EXPECT_FALSE(card->dialog.IsActiveSelf());
    EXPECT_FALSE(card->Frame.IsActiveSelf());
    // The interrupted opening had cleared this flag. If it stayed cleared, Show would be ignored
    // from then on, which the last opening also checks.
    EXPECT_TRUE(card->showOkFlg);
    ShowAndSettle(0);
    EXPECT_TRUE(card->dialog.IsActive());
}

}  // namespace
}  // namespace brisken
