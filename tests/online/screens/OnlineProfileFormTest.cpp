/*
 * Exercises the profile form and its picker: the filter on the name field, the order and colours
 * of the rows, numbers outside a list and the fields that a lock keeps shut. Open shows one picker
 * and gives it time to appear; the helpers then collect the live row objects and ask the picker's
 * scroll list which display row each one stands for. They see only rows that exist at that moment,
 * not the whole list. A pick comes back to the form as a stored number and its text, which may
 * differ in order from the display.
 */
#include <algorithm>
#include <limits>

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "frame/scroll/RecyclingList.h"
#include "online/screens/InputCheck.h"
#include "online/screens/OnlineProfileBase.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileTest.h"
#include "online/screens/OnlineSetProfileList.h"

namespace brisken {
namespace {

using LIST = OnlineProfileList::LIST_TYPE;

class OnlineProfileFormTest : public OnlineProfileTest {
protected:
    // The texts of the picker's rows that show now, in display order from the first of them.
    std::vector<std::string> Rows() const {
        // Rows are found in no promised order, so each text is paired with its display index for
        // sorting. The picker is reached only inside the loop: with none open there are no rows,
        // and the result is simply empty.
        std::vector<std::pair<int, std::string>> shown;
        for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>()) {
            const Ref<RecyclingList> list = form->profileList->profileList->scrollRect;
            shown.emplace_back(list->IndexOf(row->node), row->nameText->GetText());
        }
        // Pairs compare by index first: (7, b) and (6, a) become a, b.
        std::ranges::sort(shown);
        std::vector<std::string> texts;
        for (auto& [index, text] : shown) texts.push_back(std::move(text));
        return texts;
    }
    // The display row of the first row that shows.
    int FirstShown() const {
        // Starts at the largest int so that any real index replaces it. With no row showing, that
        // value is returned, so check that Rows is not empty before using the result as an offset.
        int first = std::numeric_limits<int>::max();
        for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>())
            first = std::min(first, form->profileList->profileList->scrollRect->IndexOf(row->node));
        return first;
    }
    // Gives an empty Ref when no present row has this text, which includes entries scrolled out of
    // the list's rows.
    Ref<OnlineProfileBase> Row(std::string_view text) const {
        for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>()) {
            if (row->nameText->GetText() == text) return row;
        }
        return {};
    }
    // As a finger would: a lift that ends a drag of the list picks nothing.
    void TapRow(std::string_view text) {
        const Ref<OnlineProfileBase> row = Row(text);
        ASSERT_TRUE(row) << text;
        driver->TapAt(Vec2(row->node.Position()));
    }
    void Open(LIST type) {
        form->ShowList(static_cast<int>(type));
        StepSeconds(0.4f);
    }
};

TEST_F(OnlineProfileFormTest, TheFilterTakesOutBlanksAndListedWordsInTheListsOrder) {
    const auto& words = InputCheck::delWord;
    EXPECT_EQ(words[0], "\n");
    EXPECT_EQ(words[1], "\t");
    EXPECT_EQ(words[2], " ");
    // The three blanks above are checked by value, so the length rule starts with the words after
    // them.
    for (size_t i = 3; i < words.size(); ++i) {
        const int length = strings::Length(words[i]);
        EXPECT_TRUE(length >= 1 && length <= 9) << words[i];
        // No word may contain another. If "ab" were removed ahead of a listed "abc", a "c" would
        // be left behind. A duplicate fails here too, as it contains its twin.
        for (size_t j = 0; j < words.size(); ++j) {
            EXPECT_TRUE(i == j || words[j].find(words[i]) == std::string_view::npos) << words[i] << " in " << words[j];
        }
        // The ready-made names must pass the filter unchanged.
        for (const auto& names : {OnlineProfile::BoyName, OnlineProfile::GirlName}) {
            for (const std::string_view name : names) EXPECT_EQ(name.find(words[i]), std::string_view::npos) << name;
        }
    }

    // The tab goes first and joins "死ね", which is listed later and so goes too.
    const Ref<TextField> name = form->textName;
    name->SetText("ゆ死\tねき");
    EXPECT_EQ(name->GetText(), "ゆき");
    // Only the half-width space at the end is listed; the full-width ones stay.
    name->SetText("　ゆ　き ");
    EXPECT_EQ(name->GetText(), "　ゆ　き");
}

TEST_F(OnlineProfileFormTest, TheClubPickerListsInDisplayOrderAndStoresTheStoredNumber) {
    OpenPage();
    form->SetClub(18);  // 剣道部, the last stored and the seventh shown
    Open(LIST::CLUB);
    const std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // The list may open scrolled, so the rows are compared with a slice of the display order that
    // begins at the first one showing, not at 0.
    EXPECT_TRUE(std::ranges::equal(rows, std::span(OnlineUserData::ClubListSort).subspan(FirstShown(), rows.size())));
    // Held past the pick, so that the Ref can be seen to turn empty when the picker goes.
    const auto picker = form->profileList;
    EXPECT_EQ(Row("剣道部")->imageFrame->color, picker->ProfileColor[0]);
    for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>()) {
        if (row->nameText->GetText() != "剣道部") {
            EXPECT_EQ(row->imageFrame->color, picker->ProfileColor[1]);
        }
    }
    EXPECT_FALSE(page->tactics->IsInteractable()) << "the page waits under the picker";

    TapRow("柔道部");
    StepSeconds(0.5f);
    // The stored number is kept, not the position of the tapped row.
    EXPECT_EQ(form->club, 5);
    EXPECT_EQ(form->textClub->GetText(), "柔道部");
    EXPECT_FALSE(picker) << "gone once closed";
    EXPECT_TRUE(page->tactics->IsInteractable());

    Open(LIST::ACHIEVELINK);
    EXPECT_EQ(Rows().front(), "なし");
    form->HideList();
    StepSeconds(0.5f);
}

TEST_F(OnlineProfileFormTest, OutOfRangeNumbersShowAndStoreTheFirstEntry) {
    OpenPage();
    // One past the last valid index, then another number too high and one below zero: each falls
    // back to entry 0.
    form->SetAchieve1(OnlineUserData::ACHIVE_COUNT);
    form->SetSubject(11);
    form->SetAddrress(-1);
    EXPECT_EQ(form->achieve1, 0);
    EXPECT_EQ(form->textAchieve1->GetText(), "");
    EXPECT_EQ(form->subject, 0);
    EXPECT_EQ(form->textSubject->GetText(), OnlineUserData::SubjectList[0]);
    EXPECT_EQ(form->address, 0);

    form->ClickNoBattleButton();
    EXPECT_EQ(scene->myData->noBattle, 1) << "at once, before any save";
    // The label reads against the flag: noBattle at 1 shows OFF.
    EXPECT_EQ(form->noBattleTextOnOff->GetText(), "OFF");
    form->ClickNoBattleButton();
    EXPECT_EQ(form->noBattleTextOnOff->GetText(), "ON");
}

TEST_F(OnlineProfileFormTest, UnderTheLockTheLockedPickersStayShutAndTheOthersOpen) {
    SignUp();
    OpenPage();
    ASSERT_FALSE(page->editOkFlg);
    for (const LIST locked : {LIST::ADDRESS, LIST::CLUB, LIST::SUBJECT}) {
        Open(locked);
        // The notice comes up in place of the picker, so there are no rows to find.
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_NO));
        // Closed before the next round, so that each locked field has to raise the notice itself.
        Play("tap ClickHide\nwait 0.5");
    }
    Open(LIST::TACTICS);
    // This list is short enough for all its rows to show at once, so the count can be compared
    // with the whole list.
    EXPECT_EQ(Rows().size(), OnlineUserData::TacticsList.size());
    TapRow(OnlineUserData::TacticsList[2]);
    StepSeconds(0.5f);
    // Here the display order is the stored order: the row with text 2 stores 2, unlike the clubs.
    EXPECT_EQ(form->tactics, 2);
}

}  // namespace
}  // namespace brisken
