/*
 * Feeds a recycling list with the words of one profile table. SetListType picks the table for the
 * field being edited, finds the row of the form's value and refreshes the list; OnUpdateItem then
 * gives each visible row its word, the number to store for it and whether it is selected. Only
 * clubs have a display order of their own.
 */
#include "online/screens/OnlineSetProfileList.h"

#include <algorithm>

#include "frame/scroll/ScrollManager.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineProfileBase.h"
#include "online/screens/OnlineProfileUser.h"

namespace brisken {
namespace {

// A word missing from the table counts as position 0, the same answer as for the first word.
int PositionOf(std::span<const std::string_view> table, std::string_view word) {
    const auto found = std::ranges::find(table, word);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

}  // namespace

void OnlineSetProfileList::SetListType(OnlineProfileList::LIST_TYPE type, Ref<OnlineProfileUser> onlineProfileUser) {
    using LIST_TYPE = OnlineProfileList::LIST_TYPE;
    const OnlineProfileUser& form = *onlineProfileUser;
    switch (type) {
        case LIST_TYPE::CLUB:
            profName = OnlineUserData::ClubList;
            profNameSort = OnlineUserData::ClubListSort;
            // The form holds the club's place in ClubList, but selection is by display row, so the
            // number goes through its word. If club 3's word stands at row 7 of ClubListSort,
            // selectIndex becomes 7.
            selectIndex =
                PositionOf(profNameSort, OnlineUserData::ClubList[std::clamp(
                                             form.club, 0, static_cast<int>(OnlineUserData::ClubList.size()) - 1)]);
            break;
        case LIST_TYPE::ADDRESS:
            profName = profNameSort = OnlineUserData::AddressList;
            selectIndex = form.address;
            break;
        case LIST_TYPE::SUBJECT:
            profName = profNameSort = OnlineUserData::SubjectList;
            selectIndex = form.subject;
            break;
        case LIST_TYPE::TACTICS:
            profName = profNameSort = OnlineUserData::TacticsList;
            selectIndex = form.tactics;
            break;
        case LIST_TYPE::ACHIEVELINK:
            profName = profNameSort = OnlineUserData::AchiveLinkList;
            selectIndex = form.achievelink;
            break;
    }
    StateType = type;
    // The row count is that of the stored table, so the sorted table must be no shorter, as
    // OnUpdateItem indexes it up to max.
    max = static_cast<int>(profName.size());
    if (scrollRect) scrollRect->RefreshItems();
}

void OnlineSetProfileList::OnPostSetupItems() {
    if (!scrollRect) return;
    scrollRect->onUpdateItem.Add({this, &OnlineSetProfileList::OnUpdateItem});
    if (scrollRect->scrollView) scrollRect->scrollView->isElastic = true;
    scrollRect->SetContentHeight(scrollRect->itemSize * static_cast<float>(max));
}

void OnlineSetProfileList::OnUpdateItem(int rankCount, Node obj) {
    if (rankCount < 0 || rankCount >= max) {
        obj.SetActive(false);
        return;
    }
    obj.SetActive(true);
    if (const Ref<OnlineProfileBase> row = obj.GetInChildren<OnlineProfileBase>(true)) {
        const std::string_view word = profNameSort[rankCount];
        // The way back from display row to stored number: with that same club, row 7 hands over 3.
        row->SetData(PositionOf(profName, word), word, rankCount == selectIndex);
    }
}

}  // namespace brisken
