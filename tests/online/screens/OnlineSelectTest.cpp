/*
 * Drives the racket picker from the profile page: which rackets fill its buttons, how its arrows
 * turn the pages, and how taps and the ways out change the player's record. A test first sets the
 * owned rackets with OwnFirst, then opens the picker, because the pages are laid out from what is
 * owned at that moment. The picker edits scene->myData directly, so tests write kindPen and
 * penColor there before opening and read them back after each tap. To change the owned set, a test
 * goes back to the profile and opens the picker again.
 */
#include <algorithm>
#include <vector>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/screens/OnlineProfileTest.h"
#include "online/screens/OnlineSelect.h"
#include "online/screens/OnlineSelectList.h"
#include "rally/racket/RacketListManager.h"

namespace brisken {
namespace {

using COLOR = GameSaveData::RACKET_COLOR_TYPE;

// The racket picker, opened from the profile page of a first visit, with the rackets owned that each test chooses.
class OnlineSelectTest : public OnlineProfileTest {
protected:
    // The picker is taken from the scene only after the page is open, and the assertion stops a
    // test that would otherwise use an empty reference.
    void SetUp() override {
        OnlineProfileTest::SetUp();
        OpenPage();
        picker = scene->onlineSelect;
        ASSERT_TRUE(picker);
    }

    // The first `count` rackets of the catalogue's order owned in their first colour, and no others: the four
    // default rackets always count.
    static std::vector<int> OwnFirst(int count) {
        // The first pass locks all three colours of each racket. The default rackets still report
        // as owned after that, so the second pass takes them wherever they stand in the order, and
        // the result can be longer than `count` if one of them comes late. Callers that need an
        // exact number must check the size.
        std::vector<int> owned;
        for (const int no : RacketListManager::Instance()->GetSelectOrder()) {
            for (const COLOR color : {COLOR::COLOR_0, COLOR::COLOR_1, COLOR::COLOR_2})
                GameSaveData::SetUnlockRacket(no, false, false, color);
        }
        for (const int no : RacketListManager::Instance()->GetSelectOrder()) {
            if (static_cast<int>(owned.size()) < count || GameSaveData::IsUnlockRacket(no)) {
                GameSaveData::SetUnlockRacket(no, true, false, COLOR::COLOR_0);
                owned.push_back(no);
            }
        }
        return owned;
    }

    // The wait covers the change from the profile page to the picker, so that taps reach the
    // picker.
    void OpenPicker() {
        scene->ToSelect(0);
        StepSeconds(1.2f);
    }

    // Lists racket numbers in button order. Buttons without a racket on this page are inactive and
    // are left out.
    std::vector<int> ShownRackets() const {
        std::vector<int> shown;
        for (const Ref<OnlineSelectList>& button : picker->onlineSelectList) {
            if (button->node.IsActiveSelf()) shown.push_back(button->GetIndex());
        }
        return shown;
    }

    // Gives the button's place on the current page, or -1 if the racket is on another page or not
    // owned.
    int ButtonOf(int racket) const {
        for (int i = 0; i < OnlineSelect::LIST_NUM; ++i) {
            const Ref<OnlineSelectList>& button = picker->onlineSelectList[i];
            if (button->node.IsActiveSelf() && button->GetIndex() == racket) return i;
        }
        return -1;
    }

    // The marker must be active as well as in place, since a hidden one may still stand where it
    // was last put. Depth is not compared.
    bool IsMarked(int i) const {
        const Vec3 marker = picker->selectObjRenderer.Position(), at = picker->onlineSelectList[i]->node.Position();
        return picker->selectObjRenderer.IsActiveSelf() && marker.x == at.x && marker.y == at.y;
    }

    Ref<OnlineSelect> picker;
};

TEST_F(OnlineSelectTest, TheOwnedRacketsFillPagesOfTwelveInTheCataloguesOrder) {
    // With twelve buttons to a page, 13 rackets need two pages and leave 1 on the last, and 49
    // fill four pages (48) and leave 1 on the fifth. The pair 12 and 13 checks both sides of the
    // page limit.
    struct Case {
        int owned, pages, lastPageButtons;
    };
    for (const Case c : {Case{4, 1, 4}, Case{12, 1, 12}, Case{13, 2, 1}, Case{49, 5, 1}}) {
        SCOPED_TRACE(c.owned);
        const std::vector<int> owned = OwnFirst(c.owned);
        ASSERT_EQ(static_cast<int>(owned.size()), c.owned);
        // The picker opens on the page of the record's racket, so the first owned one makes it
        // open on page 0.
        scene->myData->kindPen = owned.front();
        OpenPicker();
        EXPECT_EQ(picker->pageMax, c.pages - 1);
        EXPECT_EQ(picker->page, 0);
        EXPECT_EQ(ShownRackets(), std::vector<int>(owned.begin(), owned.begin() + std::min(c.owned, 12)));
        // One step left from page 0 wraps to the last page. With a single page that is page 0
        // again.
        picker->ClickArrowLeft();
        EXPECT_EQ(picker->page, c.pages - 1);
        EXPECT_EQ(static_cast<int>(ShownRackets().size()), c.lastPageButtons);
        EXPECT_EQ(ShownRackets().back(), owned.back());
        scene->ToProfile(0);
        StepSeconds(1);
    }
}

TEST_F(OnlineSelectTest, TheArrowsTurnOneOrTwoPagesAndWrapAtTheEnds) {
    OwnFirst(49);  // pages 0 to 4
    OpenPicker();
    struct Case {
        int from;
        void (OnlineSelect::*click)();
        int to;
    };
    // A double arrow stops at the end page if it would pass it, and wraps only when it starts
    // there: from 3 it goes to 4, and from 4 to 0. The single arrows wrap in the same way.
    for (const Case c : {
             Case{3, &OnlineSelect::ClickArrowRight2, 4},
             Case{4, &OnlineSelect::ClickArrowRight2, 0},
             Case{2, &OnlineSelect::ClickArrowRight2, 4},
             Case{1, &OnlineSelect::ClickArrowLeft2, 0},
             Case{0, &OnlineSelect::ClickArrowLeft2, 4},
             Case{3, &OnlineSelect::ClickArrowLeft2, 1},
             Case{4, &OnlineSelect::ClickArrowRight, 0},
             Case{2, &OnlineSelect::ClickArrowRight, 3},
             Case{0, &OnlineSelect::ClickArrowLeft, 4},
             Case{2, &OnlineSelect::ClickArrowLeft, 1},
         }) {
        // The page is set directly, so each case starts from its own page whatever the case before
        // it left.
        picker->page = c.from;
        (picker.Get()->*c.click)();
        EXPECT_EQ(picker->page, c.to) << "from " << c.from;
    }

    // One page: every arrow stays on it.
    scene->ToProfile(0);
    StepSeconds(1);
    OwnFirst(4);
    OpenPicker();
    Play("tap ClickArrowRight\ntap ClickArrowRight2\ntap ClickArrowLeft\ntap ClickArrowLeft2");
    EXPECT_EQ(picker->page, 0);
}

TEST_F(OnlineSelectTest, TheMarkerFollowsTheChosenRacketAcrossPages) {
    const std::vector<int> owned = OwnFirst(20);
    // Index 15 lies on page 15 / 12 = 1, at button 15 % 12 = 3.
    const int chosen = owned[15];  // on the second page
    scene->myData->kindPen = chosen;
    OpenPicker();
    EXPECT_EQ(picker->page, 1) << "the page that holds the record's racket";
    ASSERT_EQ(ButtonOf(chosen), 3);
    EXPECT_TRUE(IsMarked(3));
    // The models are indexed by racket number, while the buttons are indexed by their place on the
    // page.
    EXPECT_EQ(picker->selectPenObj[chosen].IsActiveSelf(), true);

    Play("tap ClickArrowLeft");
    EXPECT_FALSE(picker->selectObjRenderer.IsActiveSelf()) << "no button of this page holds it";
    Play("tap ClickList(5)");
    EXPECT_EQ(scene->myData->kindPen, owned[5]);
    EXPECT_TRUE(IsMarked(5));
    EXPECT_TRUE(picker->selectPenObj[owned[5]].IsActiveSelf());
    EXPECT_FALSE(picker->selectPenObj[chosen].IsActiveSelf());
    EXPECT_EQ(picker->racketNameText->GetText(), GameDataParams::GetRacketData(owned[5]).name);
    // Turning the page changes only what the buttons show. The choice stays, so the marker comes
    // back with the page that holds it.
    Play("tap ClickArrowRight");
    EXPECT_FALSE(picker->selectObjRenderer.IsActiveSelf());
    Play("tap ClickArrowLeft");
    EXPECT_TRUE(IsMarked(5));
}

TEST_F(OnlineSelectTest, ASecondTapTogglesTheSecondColourButNeverTheThird) {
    // Eight rackets fit on one page, so an index into `owned` is also the button's index.
    const std::vector<int> owned = OwnFirst(8);
    const int both = owned[5], thirdOnly = owned[6];
    GameSaveData::SetUnlockRacket(both, true, false, COLOR::COLOR_1);
    GameSaveData::SetUnlockRacket(both, true, false, COLOR::COLOR_2);
    GameSaveData::SetUnlockRacket(thirdOnly, true, false, COLOR::COLOR_2);
    // The record starts on another racket, so the first tap on button 5 picks the racket in colour
    // 0 and only the later taps toggle: 0, 1, 0, 1.
    scene->myData->kindPen = owned[0];
    OpenPicker();
    EXPECT_TRUE(picker->onlineSelectList[5]->colorIcon->node.IsActiveSelf());
    EXPECT_TRUE(picker->onlineSelectList[6]->colorIcon->node.IsActiveSelf()) << "the mark also shows the third";
    EXPECT_FALSE(picker->onlineSelectList[4]->colorIcon->node.IsActiveSelf());

    const OnlineUserData& record = *scene->myData;
    for (const int expected : {0, 1, 0, 1}) {
        Play("tap ClickList(5)");
        EXPECT_EQ(record.kindPen, both);
        EXPECT_EQ(record.penColor, expected);
    }
    // Another racket is picked in its first colour, whatever the colour was.
    Play("tap ClickList(6)");
    EXPECT_EQ(record.kindPen, thirdOnly);
    EXPECT_EQ(record.penColor, 0);
    Play("tap ClickList(6)");
    EXPECT_EQ(record.penColor, 0) << "the third colour is never chosen here";
}

TEST_F(OnlineSelectTest, ReturnRestoresTheOpeningChoiceWhileChangeAndTheBackKeyKeepTheNewOne) {
    const std::vector<int> owned = OwnFirst(10);
    // Without this second colour, the second tap below would have nothing to switch to.
    GameSaveData::SetUnlockRacket(owned[7], true, false, COLOR::COLOR_1);
    OnlineUserData& record = *scene->myData;
    struct Case {
        const char* leave;
        bool keeps;
    };
    for (const Case c : {Case{"tap ClickReturn", false}, Case{"tap ClickChange", true}, Case{"back", true}}) {
        SCOPED_TRACE(c.leave);
        // The record is reset for each case, because two of the three ways out leave the new
        // choice in it.
        record.kindPen = owned[2];
        record.penColor = 0;
        OpenPicker();
        // The first tap picks the racket and the second switches it to colour 1, so both fields
        // differ from the opening choice.
        Play("tap ClickList(7)\ntap ClickList(7)");
        ASSERT_EQ(record.kindPen, owned[7]);
        ASSERT_EQ(record.penColor, 1);
        Play(c.leave);
        StepSeconds(1.2f);
        EXPECT_TRUE(page->IsActive());
        EXPECT_FALSE(picker->IsActive());
        EXPECT_EQ(record.kindPen, c.keeps ? owned[7] : owned[2]);
        EXPECT_EQ(record.penColor, c.keeps ? 1 : 0);
    }
}

// The record may come from another device, or be damaged: a racket or colour beyond either end opens as the first.
TEST_F(OnlineSelectTest, ARecordsRacketOrColourBeyondEitherEndOpensAsTheFirst) {
    const std::vector<int> owned = OwnFirst(14);
    OnlineUserData& record = *scene->myData;
    // Racket and colour are corrected separately: a racket one past the end becomes 0 but keeps
    // its valid colour 1, and a colour of -1 or MAX becomes 0 but keeps racket 1.
    struct Case {
        int pen, color, shownPen, shownColor;
    };
    for (const Case c : {Case{-1, 0, 0, 0}, Case{GameDataParams::GetRacketNum(), 1, 0, 1}, Case{1, -1, 1, 0},
                         Case{1, static_cast<int>(COLOR::MAX), 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.pen << " " << c.color);
        record.kindPen = c.pen;
        record.penColor = c.color;
        OpenPicker();
        // Opening writes the corrected values into the record itself, before any tap.
        EXPECT_EQ(record.kindPen, c.shownPen);
        EXPECT_EQ(record.penColor, c.shownColor);
        EXPECT_TRUE(picker->selectPenObj[c.shownPen].IsActiveSelf());
        Play("tap ClickReturn");
        StepSeconds(1.2f);
        EXPECT_EQ(record.kindPen, c.shownPen) << "the return restores what the page could show";
    }

    // A racket owned only on another device is shown and chosen, no button is marked, and the page stays.
    const auto& order = RacketListManager::Instance()->GetSelectOrder();
    const auto notOwned = std::ranges::find_if(order, [](int no) { return !GameSaveData::IsUnlockRacket(no); });
    ASSERT_NE(notOwned, order.end());
    // Fourteen rackets make two pages, so page 1 exists. A racket that is on neither page gives
    // the picker no page to turn to.
    picker->page = 1;
    record.kindPen = *notOwned;
    OpenPicker();
    EXPECT_EQ(picker->page, 1);
    EXPECT_EQ(record.kindPen, *notOwned);
    EXPECT_TRUE(picker->selectPenObj[*notOwned].IsActiveSelf());
    EXPECT_FALSE(picker->selectObjRenderer.IsActiveSelf());
}

}  // namespace
}  // namespace brisken
