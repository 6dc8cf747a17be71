#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void BuildDailyRanking(Node) {}

}  // namespace brisken::online_templates
