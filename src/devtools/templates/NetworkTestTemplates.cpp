#include "devtools/templates/DevtoolsTemplates.h"

namespace brisken {

void BuildNetworkTest(Node) {}

void RegisterDevtoolsTemplates() {}

}  // namespace brisken
