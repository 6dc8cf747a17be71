#include <fmt/format.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/scroll/RecyclingList.h"
#include "online/screens/OnlineAchieveBase.h"
#include "online/screens/OnlineAchieveList.h"
#include "online/screens/OnlineProfileTest.h"
#include "online/screens/OnlineSetAchieveList.h"

namespace brisken {
namespace {

using Titles = OnlineUserData;
using ACHIEVE = OnlineAchieveList::ACHIEVE_TYPE;

class OnlineAchieveListTest : public OnlineProfileTest {
protected:
    void SetUp() override {
        OnlineProfileTest::SetUp();
        OpenPage();
        Titles::DeleteNewAchieve();
    }

    // Opens the picker for a word, and returns how far its shown tab was scrolled before the list sprang back.
    float Open(ACHIEVE type) {
        form->ShowAchieveList(static_cast<int>(type));
        picker = form->achieveList;
        const int tab = static_cast<int>(picker->TagType);
        const float offset = picker->achieveList[tab]->node.LocalPosition().y - picker->scroll[tab]->viewSize.y / 2;
        StepSeconds(0.4f);
        return offset;
    }
    void Close() {
        picker->Hide();
        StepSeconds(0.5f);
    }
    // The row shown for a word, on the tab shown.
    Ref<OnlineAchieveBase> Row(std::string_view word) const {
        for (const Ref<OnlineAchieveBase>& row : FindAllByType<OnlineAchieveBase>()) {
            if (row->nameText->GetText() == word) return row;
        }
        return {};
    }

    // By touch, as the list's own drag check would refuse a click that no finger made.
    void Tap(std::string_view word) {
        const Ref<OnlineAchieveBase> row = Row(word);
        ASSERT_TRUE(row) << word;
        driver->TapAt(Vec2(row->node.Position()));
        StepSeconds(0.5f);
    }

    Ref<OnlineAchieveList> picker;
};

TEST_F(OnlineAchieveListTest, ItOpensOnTheTabAndRowOfTheCurrentWord) {
    const struct {
        int word;
        int tab;
        float offset;  // rows of 95, the word 1.75 rows down, short of the end
    } cases[] = {
        {0, 0, -166.25f},             // the empty word, first on the first tab
        {50, 1, (7 - 1.75f) * 95},    // 努力, after the plain words
        {120, 3, (23 - 1.75f) * 95},  // a prefecture
        {240, 5, (30 - 6.75f) * 95},  // among the last rows: the end
        {212, 4, (58 - 6.75f) * 95},  // the last row of its tab
    };
    form->SetAchieve1(1);
    for (const auto& [word, tab, offset] : cases) {
        Titles::OpenAchieve(word, true);
        form->SetAchieve2(word);
        EXPECT_FLOAT_EQ(Open(ACHIEVE::ACHIEVE2), offset) << word;
        EXPECT_EQ(static_cast<int>(picker->TagType), tab) << word;
        EXPECT_EQ(picker->titleText->GetText(), "称号を選んでください");
        for (int other = 0; other < OnlineAchieveList::TAG_NUM; ++other) {
            EXPECT_EQ(picker->tagList[other].IsActiveSelf(), other == tab) << word;
            EXPECT_EQ(picker->tagObject[other].LocalPosition().y, other == tab ? 10 : 0) << word;
        }
        EXPECT_EQ(picker->achieveList[tab]->max, static_cast<int>(OnlineSetAchieveList::TableOf(tab).size()));
        // The list springs back into its range, with the current word in view and framed as such.
        const Ref<OnlineAchieveBase> current = Row(word == 0 ? "なし" : Titles::AchiveList[word].word);
        ASSERT_TRUE(current) << word;
        EXPECT_EQ(current->index, word);
        EXPECT_EQ(current->imageFrame->color, picker->ProfileColor[0]);
        Close();
        EXPECT_FALSE(picker) << "gone once closed";
    }
    EXPECT_TRUE(page->tactics->IsInteractable());
}

TEST_F(OnlineAchieveListTest, LockedRowsAndASecondEmptyWordAreRefused) {
    form->SetAchieve1(0);
    form->SetAchieve2(2);
    Open(ACHIEVE::ACHIEVE2);
    EXPECT_FALSE(page->tactics->IsInteractable()) << "the page waits under the picker";
    const Ref<OnlineAchieveBase> none = Row("なし");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->open);
    EXPECT_EQ(none->imageFrame->color, picker->ProfileColor[2]);
    Tap("なし");
    EXPECT_EQ(form->achieve2, 2);
    ASSERT_TRUE(picker) << "still open";

    picker->ChangeTag(5);
    StepSeconds(0.1f);
    const Ref<OnlineAchieveBase> locked = Row("国語");
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->requireText->GetText(), "[国語を選択]");
    EXPECT_FALSE(locked->open);
    EXPECT_EQ(locked->imageFrame->color, picker->ProfileColor[2]);
    Tap("国語");
    EXPECT_EQ(form->achieve2, 2);
    ASSERT_TRUE(picker);
    picker->ChangeTag(1);
    StepSeconds(0.1f);
    // A drag that starts on a row scrolls, and picks nothing.
    const Vec2 from = Vec2(Row("平凡")->node.Position());
    Play(fmt::format("drag {} {} {} {} 20\nwait 1", from.x, from.y, from.x, from.y - 150));
    EXPECT_EQ(form->achieve2, 2);
    ASSERT_TRUE(picker);
    const Ref<OnlineAchieveBase> plain = Row("修行中");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->imageFrame->color, picker->ProfileColor[1]);
    Tap("修行中");
    EXPECT_EQ(form->achieve2, 44);
    EXPECT_EQ(form->textAchieve2->GetText(), "修行中");
    EXPECT_FALSE(picker);
    EXPECT_TRUE(page->tactics->IsInteractable());

    // With a second word, the first may be empty.
    form->SetAchieve1(1);
    Open(ACHIEVE::ACHIEVE1);
    ASSERT_TRUE(Row("なし"));
    EXPECT_TRUE(Row("なし")->open);
    Tap("なし");
    EXPECT_EQ(form->achieve1, 0);
    // An unlocked title may be chosen like any other.
    Titles::OpenAchieve(50, true);
    form->SetAchieve1(51);
    Open(ACHIEVE::ACHIEVE1);
    ASSERT_TRUE(Row("努力"));
    Tap("努力");
    EXPECT_EQ(form->achieve1, 50);
}

// Touches do not heed the list's clipping: what lies over the rows that have scrolled out of view takes them.
TEST_F(OnlineAchieveListTest, RowsOutOfViewTakeNoTouch) {
    Titles::OpenAchieve(50, true);
    Titles::OpenAchieve(51, true);
    form->SetAchieve1(44);  // 修行中, at the top of its tab
    Open(ACHIEVE::ACHIEVE1);
    StepSeconds(1);
    // Half a row further down, 努力 stands just below the view, and 常連 below the panel.
    const Node content = picker->achieveList[1]->node;
    content.SetLocalPosition(content.LocalPosition() + Vec3{0, 55, 0});
    Step(2);
    const Ref<OnlineAchieveBase> belowView = Row("努力");
    const Ref<OnlineAchieveBase> belowPanel = Row("常連");
    ASSERT_TRUE(belowView && belowPanel);
    const float viewBottom = picker->scroll[1]->node.Position().y - picker->scroll[1]->viewSize.y / 2;
    ASSERT_LT(belowView->node.Position().y, viewBottom);

    driver->TapAt(Vec2(belowView->node.Position()));
    StepSeconds(0.5f);
    EXPECT_EQ(form->achieve1, 44);
    ASSERT_TRUE(picker);
    // Beside the panel the touch closes, as on the backdrop, and chooses nothing.
    driver->TapAt(Vec2(belowPanel->node.Position()));
    StepSeconds(0.5f);
    EXPECT_EQ(form->achieve1, 44);
    EXPECT_FALSE(picker);
}

TEST_F(OnlineAchieveListTest, NewMarksShowOnRowsAndTabsAndAllGoOnClosing) {
    Titles::OpenAchieve(50, false);   // tab 1
    Titles::OpenAchieve(120, false);  // tab 3
    Titles::SaveNewAchieve();
    Prefs::SetString(Titles::NEW_ACHIEVE_FLG, Prefs::GetString(Titles::NEW_ACHIEVE_FLG) + ",999,-4,x");
    Titles::LoadNewAchieve();
    form->SetAchieve1(2);
    Open(ACHIEVE::ACHIEVE1);
    for (int tab = 0; tab < OnlineAchieveList::TAG_NUM; ++tab)
        EXPECT_EQ(picker->tagNewList[tab]->GetText(), tab == 1 || tab == 3 ? "New" : "") << tab;
    EXPECT_EQ(Row("小学生")->newText->GetText(), "");
    picker->ChangeTag(1);
    StepSeconds(0.1f);
    EXPECT_EQ(Row("努力")->newText->GetText(), "New");
    EXPECT_TRUE(Row("努力")->open);
    EXPECT_EQ(Row("常連")->newText->GetText(), "");

    // Closed without a choice, every mark has been seen.
    Close();
    EXPECT_EQ(form->achieve1, 2);
    EXPECT_FALSE(Titles::CheckNewAchieve());
    EXPECT_EQ(Prefs::GetString(Titles::NEW_ACHIEVE_FLG), "");
    Open(ACHIEVE::ACHIEVE1);
    for (int tab = 0; tab < OnlineAchieveList::TAG_NUM; ++tab) EXPECT_EQ(picker->tagNewList[tab]->GetText(), "");
    Close();
}

}  // namespace
}  // namespace brisken
