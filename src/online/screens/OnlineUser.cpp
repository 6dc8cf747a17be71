#include "online/screens/OnlineUser.h"

namespace brisken {

void OnlineUser::SetAchieve(int, int, int) {}

void OnlineUser::SetName(std::string_view) {}

void OnlineUser::SetClubPen(int, int) {}

void OnlineUser::SetGender(int) {}

void OnlineUser::SetAge(int) {}

void OnlineUser::SetSubject(int) {}

void OnlineUser::SetClub(int) {}

void OnlineUser::SetAddrress(int) {}

void OnlineUser::SetBattle(int, int, int) {}

void OnlineUser::SetTactics(int) {}

void OnlineUser::Commit() {}

void OnlineUser::OnCreate() {}

}  // namespace brisken
