#include "online/screens/OnlineAchieveBase.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineProfileUser.h"

namespace brisken {

void OnlineAchieveBase::SetData(OnlineAchieveList::ACHIEVE_TYPE type, int ind, std::string_view name,
                                std::string_view require, bool selectFlg, bool newFlg) {
    index = ind;
    if (nameText) nameText->SetLiteral(name.empty() ? "なし" : name);
    if (requireText) requireText->SetLiteral(require);
    if (newText) newText->SetText(newFlg ? "New" : "");

    // The empty word may stand for one of the two words only while the other is not empty.
    open = OnlineUserData::CheckOpenAchieve(ind);
    if (ind == 0 && onlineAchieveList && onlineAchieveList->onlineProfileUser) {
        const OnlineProfileUser& form = *onlineAchieveList->onlineProfileUser;
        const int other = type == OnlineAchieveList::ACHIEVE_TYPE::ACHIEVE1 ? form.achieve2 : form.achieve1;
        open = open && other != 0;
    }
    if (lockIcon) lockIcon.SetActive(!open);
    if (imageFrame && onlineAchieveList)
        imageFrame->color = onlineAchieveList->ProfileColor[!open ? 2 : selectFlg ? 0 : 1];
}

void OnlineAchieveBase::Click() {
    // A finger that has dragged the list lifts off a row without picking it.
    if (open && onlineAchieveList && !onlineAchieveList->IsScrolling()) onlineAchieveList->ClickList(index);
}

}  // namespace brisken
