#include "online/screens/OnlineAccessFailedDialog.h"

namespace brisken {

void OnlineAccessFailedDialog::Show(FAILED_TYPE) {}

void OnlineAccessFailedDialog::ClickHide() {}

void OnlineAccessFailedDialog::Hide() {}

}  // namespace brisken
