#include "online/screens/OnlineAchieveList.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/kit/TabView.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineProfile.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/OnlineSetAchieveList.h"

namespace brisken {
namespace {

constexpr float OPEN_TIME = 0.2f;
constexpr float OPEN_X_SCALE = 0.5f;  // the template is built at twice the size
constexpr float CLOSE_WAIT = 0.3f;
constexpr float TAB_RAISED_Y = 10;
// The scroll rule assumes these: rows 95 high in a view 6.75 rows high, the current word 1.75 rows down.
constexpr float ROW_HEIGHT = 95, VIEW_ROWS = 6.75f, ROWS_ABOVE = 1.75f;

struct Place {
    int tab = 0;
    int row = 0;           // in the tab's table
    int rows = 0;          // of the table
    int hidden = 0;        // of the table's rows
    int hiddenBefore = 0;  // hidden rows above `row`
};

// The first tab whose table holds the word, or none.
std::optional<Place> FindWord(std::string_view word) {
    for (int tab = 0; tab < OnlineAchieveList::TAG_NUM; ++tab) {
        const std::span<const OnlineUserData::Achive> table = OnlineSetAchieveList::TableOf(tab);
        const auto found = std::ranges::find(table, word, &OnlineUserData::Achive::word);
        if (found == table.end()) continue;
        Place place{.tab = tab, .row = static_cast<int>(found - table.begin()), .rows = static_cast<int>(table.size())};
        for (int i = 0; i < place.rows; ++i) {
            if (!OnlineUserData::CheckNonUse(table[i].word)) continue;
            ++place.hidden;
            if (i < place.row) ++place.hiddenBefore;
        }
        return place;
    }
    return std::nullopt;
}

bool IsTitle(int index) {
    return index >= 0 && index < OnlineUserData::ACHIVE_COUNT;
}

}  // namespace

void OnlineAchieveList::OnStart() {}

void OnlineAchieveList::Show(int index) {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    onlineProfile->Interactable(false);
    Frame.SetActive(true);
    StateType = index == 1 ? ACHIEVE_TYPE::ACHIEVE2 : ACHIEVE_TYPE::ACHIEVE1;
    if (titleText) titleText->SetText(titleList[static_cast<int>(StateType)]);
    const Vec3 scale = dialog.LocalScale();
    dialog.SetLocalScale({0, scale.y, scale.z});
    Tween::ScaleTo(dialog, {X = OPEN_X_SCALE, TIME = OPEN_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    dialog.SetActive(true);

    const int word = StateType == ACHIEVE_TYPE::ACHIEVE1 ? onlineProfileUser->achieve1 : onlineProfileUser->achieve2;
    const Place place = FindWord(OnlineUserData::AchiveList[IsTitle(word) ? word : 0].word).value_or(Place{});

    // A damaged list of new titles may hold any number: those beyond the catalogue mark no tab.
    std::array<bool, TAG_NUM> marked{};
    for (const int title : OnlineUserData::newAchieveList) {
        if (!IsTitle(title)) continue;
        if (const auto found = FindWord(OnlineUserData::AchiveList[title].word)) marked[found->tab] = true;
    }
    for (int tab = 0; tab < TAG_NUM; ++tab) {
        if (tagNewList[tab]) tagNewList[tab]->SetText(marked[tab] ? "New" : "");
    }

    ChangeTag(place.tab);

    const Ref<OnlineSetAchieveList> rows = achieveList[place.tab];
    if (!rows) return;
    // The list measures its range from where its content stands when it starts, so it starts before it scrolls.
    if (scroll[place.tab]) scroll[place.tab]->OnStart();
    // The first rows give a negative offset, from which the list springs back to its top.
    float y = (static_cast<float>(place.row - place.hiddenBefore) - ROWS_ABOVE) * ROW_HEIGHT;
    const float limit = (static_cast<float>(place.rows - place.hidden) - VIEW_ROWS) * ROW_HEIGHT;
    if (y > limit) y = limit;
    // The offset counts from where the content stands at the list's start, its top at the view's.
    const Vec3 at = rows->node.LocalPosition();
    rows->node.SetLocalPosition({at.x, at.y + y, at.z});
}

void OnlineAchieveList::ChangeTag(int index) {
    index = std::clamp(index, 0, TAG_NUM - 1);
    for (int tab = 0; tab < TAG_NUM; ++tab) {
        const bool shown = tab == index;
        if (scroll[tab] && scroll[tab]->scrollView) scroll[tab]->scrollView->StopMovement();
        if (tagList[tab]) tagList[tab].SetActive(shown);
        if (!tagObject[tab]) continue;
        const Vec3 at = tagObject[tab].LocalPosition();
        tagObject[tab].SetLocalPosition({at.x, shown ? TAB_RAISED_Y : 0, at.z});
        if (const Ref<kit::TabView> look = tagObject[tab].Get<kit::TabView>()) look->SetSelected(shown);
    }
    TagType = static_cast<TAG_TYPE>(index);
    if (achieveList[index]) achieveList[index]->SetListType(StateType, TagType, onlineProfileUser);
}

bool OnlineAchieveList::IsScrolling() const {
    const Ref<RecyclingList>& list = scroll[static_cast<int>(TagType)];
    return list && list->scrollView && list->scrollView->IsButtonInvalid();
}

void OnlineAchieveList::ClickList(int index) {
    if (StateType == ACHIEVE_TYPE::ACHIEVE1) {
        onlineProfileUser->SetAchieve1(index);
    } else {
        onlineProfileUser->SetAchieve2(index);
    }
    Hide();
}

void OnlineAchieveList::Hide() {
    if (closing) return;
    closing = true;
    onlineProfileUser->FoldPicker(dialog, Frame);
    // Every new title has now been seen, chosen or not.
    OnlineUserData::DeleteNewAchieve();
    CallAfter(CLOSE_WAIT, {this, &OnlineAchieveList::Closed});
}

void OnlineAchieveList::Closed() {
    dialog.SetActive(false);
    onlineProfile->Interactable(true);
    node.Destroy();
}

}  // namespace brisken
