#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void BuildOnlineOverlay(Node) {}

}  // namespace brisken::online_templates
