#include "online/screens/OnlineServerDialog.h"

namespace brisken {

void OnlineServerDialog::Show(DIALOG_TYPE, std::string_view) {}

void OnlineServerDialog::Hide() {}

void OnlineServerDialog::ClickHide() {}

void OnlineServerDialog::ToStart() {}

void OnlineServerDialog::ToTitle() {}

void OnlineServerDialog::ToMarket() {}

}  // namespace brisken
