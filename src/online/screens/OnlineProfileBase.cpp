#include "online/screens/OnlineProfileBase.h"

namespace brisken {

void OnlineProfileBase::SetData(int, std::string_view, bool) {}

void OnlineProfileBase::Click() {}

}  // namespace brisken
