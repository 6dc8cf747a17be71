/*
 * Feeds a recycling list with the titles of one tab. SetListType copies the tab's usable rows into
 * profName, takes the form's current title for the chosen slot and refreshes the list;
 * OnUpdateItem then fills each row the list asks for. Tab rows and catalogue numbers differ, so
 * the two are matched through the title's word.
 */
#include "online/screens/OnlineSetAchieveList.h"

#include <algorithm>
#include <array>

#include "frame/scroll/ScrollManager.h"
#include "online/screens/OnlineAchieveBase.h"
#include "online/screens/OnlineProfileUser.h"

namespace brisken {
namespace {

constexpr std::array TABLES = {OnlineUserData::AchiveTag0, OnlineUserData::AchiveTag1, OnlineUserData::AchiveTag2,
                               OnlineUserData::AchiveTag3, OnlineUserData::AchiveTag4, OnlineUserData::AchiveTag5};

// The catalogue's first row with the word, or the empty word.
int TitleOf(std::string_view word) {
    const auto& list = OnlineUserData::AchiveList;
    const auto found = std::ranges::find(list, word, &OnlineUserData::Achive::word);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

std::span<const OnlineUserData::Achive> OnlineSetAchieveList::TableOf(int tag) {
    // A tag beyond either end gets the nearest table: -1 gives the first, 9 the last.
    return TABLES[std::clamp(tag, 0, static_cast<int>(TABLES.size()) - 1)];
}

void OnlineSetAchieveList::SetListType(OnlineAchieveList::ACHIEVE_TYPE type, OnlineAchieveList::TAG_TYPE tag,
                                       Ref<OnlineProfileUser> onlineProfileUser) {
    StateType = type;
    profName.clear();
    for (const OnlineUserData::Achive& row : TableOf(static_cast<int>(tag))) {
        if (!OnlineUserData::CheckNonUse(row.word)) profName.push_back(row);
    }
    const OnlineProfileUser& form = *onlineProfileUser;
    selectIndex = type == OnlineAchieveList::ACHIEVE_TYPE::ACHIEVE1 ? form.achieve1 : form.achieve2;
    // OnUpdateItem uses this number as an index into the catalogue, so a stray one falls back to
    // the first title.
    if (selectIndex < 0 || selectIndex >= OnlineUserData::ACHIVE_COUNT) selectIndex = 0;
    // OnUpdateItem checks rows against max and then reads profName, so both must be settled before
    // the refresh.
    max = static_cast<int>(profName.size());
    if (scrollRect) scrollRect->RefreshItems();
}

void OnlineSetAchieveList::OnPostSetupItems() {
    if (!scrollRect) return;
    scrollRect->onUpdateItem.Add({this, &OnlineSetAchieveList::OnUpdateItem});
    if (scrollRect->scrollView) scrollRect->scrollView->isElastic = true;
    scrollRect->SetContentHeight(scrollRect->itemSize * static_cast<float>(max));
}

void OnlineSetAchieveList::OnUpdateItem(int rankCount, Node obj) {
    if (rankCount < 0 || rankCount >= max) {
        obj.SetActive(false);
        return;
    }
    obj.SetActive(true);
    const Ref<OnlineAchieveBase> row = obj.GetInChildren<OnlineAchieveBase>(true);
    if (!row) return;
    const OnlineUserData::Achive& title = profName[rankCount];
    // The row reports the title's catalogue number, not its place on the tab, which shifts with
    // the hidden titles left out.
    const int ind = TitleOf(title.word);
    const bool selectFlg = title.word == OnlineUserData::AchiveList[selectIndex].word;
    const bool newFlg = std::ranges::find(OnlineUserData::newAchieveList, ind) != OnlineUserData::newAchieveList.end();
    row->SetData(StateType, ind, title.word, title.condition, selectFlg, newFlg);
}

}  // namespace brisken
