#include "tournament/templates/Builders.h"

namespace brisken {

void BuildBracketScreen(Ref<Scene_Tournament>, Node) {}

}  // namespace brisken
