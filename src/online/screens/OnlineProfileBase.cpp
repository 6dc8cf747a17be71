#include "online/screens/OnlineProfileBase.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/screens/OnlineProfileList.h"

namespace brisken {

void OnlineProfileBase::SetData(int ind, std::string_view name, bool selectFlg) {
    index = ind;
    if (nameText) nameText->SetLiteral(name.empty() ? "なし" : name);
    if (imageFrame && onlineProfileList) imageFrame->color = onlineProfileList->ProfileColor[selectFlg ? 0 : 1];
}

void OnlineProfileBase::Click() {
    if (onlineProfileList) onlineProfileList->ClickList(index);
}

}  // namespace brisken
