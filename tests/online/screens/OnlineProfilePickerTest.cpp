#include "driver/ScreenReader.h"
#include "engine/ui/Text.h"
#include "frame/scroll/RecyclingList.h"
#include "online/screens/OnlineProfileBase.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileTest.h"
#include "online/screens/OnlineSetProfileList.h"

namespace brisken {
namespace {

using LIST = OnlineProfileList::LIST_TYPE;

constexpr float VIEW_HALF = 355, ROW_HALF = 40;

class OnlineProfilePickerTest : public OnlineProfileTest {
protected:
    Ref<OnlineProfileBase> Row(std::string_view text) const {
        for (const Ref<OnlineProfileBase>& row : FindAllByType<OnlineProfileBase>()) {
            if (row->node.IsActive() && row->nameText->GetText() == text) return row;
        }
        return {};
    }

    // Wholly inside the picker's view.
    bool IsInView(const Ref<OnlineProfileBase>& row) const {
        const Node view = form->profileList->profileList->scrollRect->node;
        const float y = view.ToLocal(row->node.Position()).y;
        return y <= VIEW_HALF - ROW_HALF + 1 && y >= -VIEW_HALF + ROW_HALF - 1;
    }

    // As a finger would: the row's button, where it shows.
    void TapRow(const Ref<OnlineProfileBase>& row) {
        for (const screen_reader::ButtonView& view : screen_reader::TappableButtons()) {
            if (view.button->node.IsWithin(row->node)) {
                driver->TapAt(view.center);
                StepSeconds(0.5f);
                return;
            }
        }
        ADD_FAILURE() << "no finger reaches the row " << row->nameText->GetText();
    }
};

// A picker opens on the current entry, in the middle of its view or as near as the list's ends allow, and a list
// shorter than the view shows from its first row.
TEST_F(OnlineProfilePickerTest, APickerOpensWithTheCurrentEntryInItsViewWithinReachOfAFinger) {
    struct Case {
        LIST type;
        int value;
        std::string_view shown;
    };
    const Case cases[] = {
        {LIST::TACTICS, 0, OnlineUserData::TacticsList[0]},   {LIST::TACTICS, 3, OnlineUserData::TacticsList[3]},
        {LIST::SUBJECT, 0, OnlineUserData::SubjectList[0]},   {LIST::SUBJECT, 10, OnlineUserData::SubjectList[10]},
        {LIST::ADDRESS, 15, OnlineUserData::AddressList[15]}, {LIST::ADDRESS, 46, OnlineUserData::AddressList[46]},
        {LIST::CLUB, 18, OnlineUserData::ClubList[18]},
    };
    OpenPage();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.shown);
        switch (entry.type) {
            case LIST::TACTICS: form->SetTactics(entry.value); break;
            case LIST::SUBJECT: form->SetSubject(entry.value); break;
            case LIST::ADDRESS: form->SetAddrress(entry.value); break;
            default: form->SetClub(entry.value); break;
        }
        form->ShowList(static_cast<int>(entry.type));
        StepSeconds(0.5f);
        const Ref<OnlineProfileBase> row = Row(entry.shown);
        ASSERT_TRUE(row);
        EXPECT_TRUE(IsInView(row));
        TapRow(row);
        EXPECT_FALSE(form->profileList) << "a tap on a row chooses it and closes the picker";
        StepSeconds(0.2f);
    }

    // All four tactics show at once, and a finger picks another.
    form->SetTactics(0);
    form->ShowList(static_cast<int>(LIST::TACTICS));
    StepSeconds(0.5f);
    for (const std::string_view tactics : OnlineUserData::TacticsList) EXPECT_TRUE(IsInView(Row(tactics))) << tactics;
    TapRow(Row(OnlineUserData::TacticsList[2]));
    EXPECT_EQ(form->tactics, 2);
}

}  // namespace
}  // namespace brisken
