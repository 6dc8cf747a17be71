#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/scroll/RecyclingList.h"
#include "online/screens/OnlineProfileBase.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileTest.h"
#include "online/screens/OnlineSetProfileList.h"

namespace brisken {
namespace {

using LIST = OnlineProfileList::LIST_TYPE;

class OnlineProfileListTest : public OnlineProfileTest {
protected:
    void Open(LIST type) {
        form->ShowList(static_cast<int>(type));
        StepSeconds(0.6f);
    }

    // The row that shows display row `index`, when one does.
    Ref<OnlineProfileBase> RowAt(int index) const {
        const Ref<RecyclingList> list = form->profileList->profileList->scrollRect;
        for (const Node& row : list->Rows()) {
            if (row.IsActive() && list->IndexOf(row) == index) return row.GetInChildren<OnlineProfileBase>();
        }
        return {};
    }

    // Wholly inside the clipped view.
    bool IsInView(const Ref<OnlineProfileBase>& row) const {
        const Ref<RecyclingList> list = form->profileList->profileList->scrollRect;
        const float half = list->node.Get<Mask>()->size.y / 2;
        const float y = row->node.Position().y - list->node.Position().y;
        return y + ROW_HALF <= half && y - ROW_HALF >= -half;
    }

    static constexpr float ROW_HALF = 40;
};

// The longest list opens on the current entry wherever it stands, highlighted and wholly in view, and its top is
// still its top: a drag down brings back the first prefecture.
TEST_F(OnlineProfileListTest, TheLongestListOpensOnTheCurrentEntryAndStillReachesBothEnds) {
    OpenPage();
    const int last = static_cast<int>(OnlineUserData::AddressList.size()) - 1;
    for (const int current : {0, 23, last}) {
        SCOPED_TRACE(current);
        form->SetAddrress(current);
        Open(LIST::ADDRESS);
        ASSERT_TRUE(form->profileList);
        const Ref<OnlineProfileBase> row = RowAt(current);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->nameText->GetText(), OnlineUserData::AddressList[current]);
        EXPECT_EQ(row->imageFrame->color, form->profileList->ProfileColor[0]);
        EXPECT_TRUE(IsInView(row)) << "at " << row->node.Position().y;

        const Vec2 centre(form->profileList->profileList->scrollRect->node.Position());
        for (int i = 0; i < 4; ++i) {
            driver->Drag(centre + Vec2(0, 300), centre - Vec2(0, 300), 10);
            StepSeconds(0.3f);
        }
        StepSeconds(1.5f);
        ASSERT_TRUE(form->profileList) << "a drag on the list is no tap";
        ASSERT_TRUE(RowAt(0));
        EXPECT_TRUE(IsInView(RowAt(0)));
        EXPECT_EQ(RowAt(0)->nameText->GetText(), OnlineUserData::AddressList[0]);
        form->HideList();
        StepSeconds(0.5f);
    }
}

// Abroad is no prefecture to pick, but a profile made abroad keeps it: the form shows it, and the picker marks no row.
TEST_F(OnlineProfileListTest, AProfileAbroadKeepsAbroadAndMarksNoRow) {
    OpenPage();
    form->SetAddrress(47);
    EXPECT_EQ(form->address, 47);
    EXPECT_EQ(form->textAddress->GetText(), "海外");
    Open(LIST::ADDRESS);
    for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>())
        EXPECT_EQ(row->imageFrame->color, form->profileList->ProfileColor[1]) << row->nameText->GetText();
    form->HideList();
    StepSeconds(0.5f);
    form->SetAddrress(48);
    EXPECT_EQ(form->address, 0);
    EXPECT_EQ(form->textAddress->GetText(), "北海道");
}

}  // namespace
}  // namespace brisken
