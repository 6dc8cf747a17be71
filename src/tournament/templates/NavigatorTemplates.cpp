#include "tournament/templates/Builders.h"

namespace brisken {

void BuildNavigator(Ref<Scene_Tournament>, Node) {}

}  // namespace brisken
