#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void AddAccessDialogs(Node, Ref<Scene_Online>) {}

}  // namespace brisken::online_templates
