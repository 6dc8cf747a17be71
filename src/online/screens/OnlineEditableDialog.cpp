#include "online/screens/OnlineEditableDialog.h"

namespace brisken {

void OnlineEditableDialog::Show(DIALOG_TYPE) {}

void OnlineEditableDialog::Hide() {}

void OnlineEditableDialog::ClickOk() {}

void OnlineEditableDialog::ClickHide() {}

void OnlineEditableDialog::ClickDeleteOk() {}

void OnlineEditableDialog::ClickDeleteCheckOk() {}

void OnlineEditableDialog::OnStart() {}

}  // namespace brisken
