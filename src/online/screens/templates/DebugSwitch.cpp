#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

void AddDebugSwitch(Node, Ref<Scene_Online>) {}

}  // namespace brisken::online_templates
