#include "online/screens/OnlineHelpDialog.h"

namespace brisken {

void OnlineHelpDialog::Show(DIALOG_TYPE) {}

void OnlineHelpDialog::ClickHide() {}

void OnlineHelpDialog::Hide() {}

void OnlineHelpDialog::OnUpdate() {}

}  // namespace brisken
