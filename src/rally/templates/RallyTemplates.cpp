#include "rally/templates/RallyTemplates.h"

namespace brisken {

void RegisterRallyTemplates() {}

void AddRallyManagers(Node) {}

}  // namespace brisken
