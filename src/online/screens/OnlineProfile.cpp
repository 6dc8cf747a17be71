#include "online/screens/OnlineProfile.h"

namespace brisken {

void OnlineProfile::Show() {}

void OnlineProfile::Hide(float) {}

bool OnlineProfile::IsActive() const {
    return false;
}

void OnlineProfile::Interactable(bool) {}

bool OnlineProfile::CheckEdit() {
    return editOkFlg;
}

void OnlineProfile::ClickEntry() {}

void OnlineProfile::ClickReturn() {}

void OnlineProfile::ClickSelect() {}

void OnlineProfile::ClickDelete() {}

void OnlineProfile::ChangeBt() {}

void OnlineProfile::SePlay() {}

void OnlineProfile::SePlayGender() {}

void OnlineProfile::DeleteData() {}

void OnlineProfile::RandomProfile() {}

void OnlineProfile::SetData() {}

void OnlineProfile::SetEraser() {}

}  // namespace brisken
