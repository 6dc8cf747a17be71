#include "online/screens/OnlineBattleDialog.h"

namespace brisken {

void OnlineBattleDialog::Show(DIALOG_TYPE) {}

void OnlineBattleDialog::ShowFrame() {}

bool OnlineBattleDialog::IsShowDialog() const {
    return false;
}

void OnlineBattleDialog::Hide() {}

void OnlineBattleDialog::ClickHide() {}

}  // namespace brisken
