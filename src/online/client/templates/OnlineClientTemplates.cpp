#include "online/client/templates/OnlineClientTemplates.h"

namespace brisken {

void RegisterOnlineClientTemplates() {}

void AddOnlineClientManagers(Node) {}

}  // namespace brisken
