#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void BuildAchieveList(Node) {}

}  // namespace brisken::online_templates
