#include "online/screens/OnlinePointDialog.h"

namespace brisken {

void OnlinePointDialog::Show() {}

void OnlinePointDialog::Hide() {}

void OnlinePointDialog::ClickHide() {}

void OnlinePointDialog::ClickPoint() {}

void OnlinePointDialog::PlayVideoAd() {}

void OnlinePointDialog::ClickPoingGet() {}

void OnlinePointDialog::CompleteVideoAd(bool) {}

void OnlinePointDialog::OnStart() {}

}  // namespace brisken
