#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void BuildProfileList(Node) {}

}  // namespace brisken::online_templates
