#include "online/screens/OnlineRankingDialog.h"

namespace brisken {

void OnlineRankingDialog::Show(DIALOG_TYPE) {}

void OnlineRankingDialog::ClickHide() {}

void OnlineRankingDialog::Hide() {}

}  // namespace brisken
