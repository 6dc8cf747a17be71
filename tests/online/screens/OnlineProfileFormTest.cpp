#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "online/screens/InputCheck.h"
#include "online/screens/OnlineProfileBase.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileTest.h"

namespace brisken {
namespace {

using LIST = OnlineProfileList::LIST_TYPE;

class OnlineProfileFormTest : public OnlineProfileTest {
protected:
    // The rows of the picker open now, by their text, in display order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>())
            texts.push_back(row->nameText->GetText());
        return texts;
    }
    Ref<OnlineProfileBase> Row(std::string_view text) const {
        for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>()) {
            if (row->nameText->GetText() == text) return row;
        }
        return {};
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
    for (size_t i = 3; i < words.size(); ++i) {
        const int length = strings::Length(words[i]);
        EXPECT_TRUE(length >= 1 && length <= 9) << words[i];
        for (size_t j = 0; j < words.size(); ++j) {
            EXPECT_TRUE(i == j || words[j].find(words[i]) == std::string_view::npos) << words[i] << " in " << words[j];
        }
        for (const auto& names : {OnlineProfile::BoyName, OnlineProfile::GirlName}) {
            for (const std::string_view name : names) EXPECT_EQ(name.find(words[i]), std::string_view::npos) << name;
        }
    }

    // The tab goes first and joins "死ね", which is listed later and so goes too.
    const Ref<TextField> name = form->textName;
    name->SetText("ゆ死\tねき");
    EXPECT_EQ(name->GetText(), "ゆき");
    name->SetText("　ゆ　き ");
    EXPECT_EQ(name->GetText(), "　ゆ　き");
}

TEST_F(OnlineProfileFormTest, TheClubPickerListsInDisplayOrderAndStoresTheStoredNumber) {
    OpenPage();
    form->SetClub(18);  // 剣道部, the last stored and the seventh shown
    Open(LIST::CLUB);
    // The rows made hold a run of the display order, around the current club.
    std::vector<size_t> shown;
    for (const std::string& row : Rows()) {
        const auto* at = std::ranges::find(OnlineUserData::ClubListSort, row);
        ASSERT_NE(at, std::end(OnlineUserData::ClubListSort)) << row;
        shown.push_back(static_cast<size_t>(at - std::begin(OnlineUserData::ClubListSort)));
    }
    ASSERT_FALSE(shown.empty());
    std::ranges::sort(shown);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);
    const auto picker = form->profileList;
    EXPECT_EQ(Row("剣道部")->imageFrame->color, picker->ProfileColor[0]);
    EXPECT_EQ(Row("柔道部")->imageFrame->color, picker->ProfileColor[1]);
    EXPECT_FALSE(page->tactics->IsInteractable()) << "the page waits under the picker";

    Row("柔道部")->Click();
    StepSeconds(0.5f);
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
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(IsShown(DIALOG_TYPE::EDITABLE_EDIT_NO));
        Play("tap ClickHide\nwait 0.5");
    }
    Open(LIST::TACTICS);
    EXPECT_EQ(Rows().size(), OnlineUserData::TacticsList.size());
    Row(std::string(OnlineUserData::TacticsList[2]))->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(form->tactics, 2);
}

}  // namespace
}  // namespace brisken
