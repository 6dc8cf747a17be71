#include "devtools/templates/DevtoolsTemplates.h"

namespace brisken {

void RegisterDevtoolsTemplates() {}

void AddDevtoolsManagers(Node) {}

}  // namespace brisken
