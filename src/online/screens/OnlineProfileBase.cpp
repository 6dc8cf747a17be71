/*
 * Fills one row of the list picker and passes a press on it to the picker, unless the press ended
 * a drag. A row without a picker ignores presses.
 */
#include "online/screens/OnlineProfileBase.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineSetProfileList.h"

namespace brisken {

void OnlineProfileBase::SetData(int ind, std::string_view name, bool selectFlg) {
    index = ind;
    if (nameText) nameText->SetLiteral(name.empty() ? "なし" : name);
    // The first colour marks the current entry, the second the others.
    if (imageFrame && onlineProfileList) imageFrame->color = onlineProfileList->ProfileColor[selectFlg ? 0 : 1];
}

void OnlineProfileBase::Click() {
    if (!onlineProfileList) return;
    // The lift that ends a drag of the list picks nothing.
    const Ref<OnlineSetProfileList> rows = onlineProfileList->profileList;
    const Ref<RecyclingList> list = rows ? rows->scrollRect : Ref<RecyclingList>{};
    if (list && list->scrollView && list->scrollView->IsButtonInvalid()) return;
    // Passes the stored number given to SetData, which need not match the row's place in the list.
    onlineProfileList->ClickList(index);
}

}  // namespace brisken
