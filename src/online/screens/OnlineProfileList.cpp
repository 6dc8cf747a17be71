#include "online/screens/OnlineProfileList.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineEditableDialog.h"
#include "online/screens/OnlineProfile.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/OnlineSetProfileList.h"
#include "online/screens/Scene_Online.h"

namespace brisken {
namespace {

constexpr float OPEN_TIME = 0.2f;
constexpr float OPEN_X_SCALE = 0.5f;  // the template is built at twice the size
constexpr float CLOSE_WAIT = 0.3f;
// The scroll rule assumes these: rows 80 high in a view 710 high.
constexpr float ROW_HEIGHT = 80, VIEW_HEIGHT = 710;

}  // namespace

void OnlineProfileList::OnStart() {}

void OnlineProfileList::Show(int index) {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    onlineProfile->Interactable(false);
    StateType = static_cast<LIST_TYPE>(std::clamp(index, 0, static_cast<int>(titleList.size()) - 1));

    const bool isLocked =
        StateType == LIST_TYPE::ADDRESS || StateType == LIST_TYPE::CLUB || StateType == LIST_TYPE::SUBJECT;
    if (isLocked && !onlineProfile->editOkFlg) {
        sceneOnline->editableDialog->Show(OnlineEditableDialog::DIALOG_TYPE::EDITABLE_EDIT_NO);
        // Nothing opens: the picker that was made for this goes again.
        node.Destroy();
        return;
    }

    Frame.SetActive(true);
    if (titleText) titleText->SetText(titleList[static_cast<int>(StateType)]);
    profileList->SetListType(StateType, onlineProfileUser);

    const Vec3 scale = dialog.LocalScale();
    dialog.SetLocalScale({0, scale.y, scale.z});
    Tween::ScaleTo(dialog, {X = OPEN_X_SCALE, TIME = OPEN_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuad});
    dialog.SetActive(true);

    ScrollToCurrent();
}

float OnlineProfileList::ScrollTarget(int row, int count) {
    // Row `row` just above the middle of the view, but never past either end. The content's local y is half a
    // view when the list stands at its top.
    const float top = VIEW_HEIGHT / 2;
    const float bottom = std::max(top, ROW_HEIGHT * static_cast<float>(count) - top);
    return std::clamp(ROW_HEIGHT * static_cast<float>(row + 1), top, bottom);
}

void OnlineProfileList::ScrollToCurrent() {
    const Ref<RecyclingList> list = profileList->scrollRect;
    if (!list || !list->scrollView) return;
    // The list would take its top from wherever its content stands at its start step, which comes after this: set it
    // up first, so that the top stays where the template put it.
    list->OnStart();
    const Vec3 at = profileList->node.LocalPosition();
    list->scrollView->SetContentPosition({at.x, ScrollTarget(profileList->selectIndex, profileList->max), at.z});
}

void OnlineProfileList::ClickList(int index) {
    OnlineProfileUser& form = *onlineProfileUser;
    switch (StateType) {
        case LIST_TYPE::ADDRESS: form.SetAddrress(index); break;
        case LIST_TYPE::CLUB: form.SetClub(index); break;
        case LIST_TYPE::SUBJECT: form.SetSubject(index); break;
        case LIST_TYPE::TACTICS: form.SetTactics(index); break;
        case LIST_TYPE::ACHIEVELINK: form.SetAchieveLink(index); break;
    }
    Hide();
}

void OnlineProfileList::Hide() {
    if (closing) return;
    closing = true;
    onlineProfileUser->FoldPicker(dialog, Frame);
    CallAfter(CLOSE_WAIT, {this, &OnlineProfileList::Closed});
}

void OnlineProfileList::Closed() {
    dialog.SetActive(false);
    onlineProfile->Interactable(true);
    node.Destroy();
}

}  // namespace brisken
