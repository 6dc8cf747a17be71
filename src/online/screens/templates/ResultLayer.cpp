#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void BuildOnlineResult(Node) {}

}  // namespace brisken::online_templates
