#include "online/screens/OnlineProfileUser.h"

namespace brisken {

void OnlineProfileUser::Init() {}

void OnlineProfileUser::SetName(std::string_view) {}

void OnlineProfileUser::SetGender(int) {}

void OnlineProfileUser::SetAge(int) {}

void OnlineProfileUser::SetSubject(int) {}

void OnlineProfileUser::SetClub(int) {}

void OnlineProfileUser::SetAddrress(int) {}

void OnlineProfileUser::SetTactics(int) {}

void OnlineProfileUser::SetAchieveLink(int) {}

void OnlineProfileUser::SetAchieve1(int) {}

void OnlineProfileUser::SetAchieve2(int) {}

void OnlineProfileUser::SetPen(int, int) {}

void OnlineProfileUser::SetNoBattle(int) {}

void OnlineProfileUser::Commit() {}

void OnlineProfileUser::CommitInvoke() {}

void OnlineProfileUser::CommitEraser() {}

void OnlineProfileUser::CreateSelectPen(int) {}

void OnlineProfileUser::NameCheck() {}

void OnlineProfileUser::SetMyData() {}

void OnlineProfileUser::ShowList(int) {}

void OnlineProfileUser::HideList() {}

void OnlineProfileUser::ShowAchieveList(int) {}

void OnlineProfileUser::HideAchieveList() {}

void OnlineProfileUser::ClickNoBattleButton() {}

void OnlineProfileUser::OnStart() {}

void OnlineProfileUser::OnUpdate() {}

}  // namespace brisken
