#include "online/screens/OnlineMain.h"

namespace brisken {

void OnlineMain::Show() {}

void OnlineMain::Hide(float) {}

bool OnlineMain::IsActive() const {
    return false;
}

bool OnlineMain::IsEndFindRival() const {
    return false;
}

void OnlineMain::Login() {}

void OnlineMain::ClickReturn() {}

void OnlineMain::ClickFind() {}

void OnlineMain::ClickRanking() {}

void OnlineMain::ClickProfile() {}

bool OnlineMain::CheckDayBattle() const {
    return false;
}

int OnlineMain::GetDayBattleNum() const {
    return 0;
}

void OnlineMain::PlusDayBattleNum() {}

void OnlineMain::MinusDayBattleNum() {}

void OnlineMain::SetMyData() {}

void OnlineMain::SetRivalData() {}

void OnlineMain::OnCreate() {}

void OnlineMain::OnApplicationPause(bool) {}

}  // namespace brisken
