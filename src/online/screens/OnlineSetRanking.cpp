#include "online/screens/OnlineSetRanking.h"

namespace brisken {

void OnlineSetRanking::SetData(std::vector<UserData>) {}

void OnlineSetRanking::OnPostSetupItems() {}

void OnlineSetRanking::OnUpdateItem(int, Node) {}

}  // namespace brisken
