#include "online/screens/OnlineAccessDialog.h"

#include "engine/core/Time.h"

namespace brisken {

void OnlineAccessDialog::Show(bool find) {
    dialog.SetActive(!find);
    if (findDialog) findDialog.SetActive(find);
    showTime = 0;
}

void OnlineAccessDialog::Hide() {
    dialog.SetActive(false);
    if (findDialog) findDialog.SetActive(false);
}

void OnlineAccessDialog::OnUpdate() {
    showTime += Time::Delta();
}

}  // namespace brisken
