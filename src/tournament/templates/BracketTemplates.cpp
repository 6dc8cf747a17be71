#include "tournament/templates/Builders.h"

namespace brisken {

void BuildPlatesAndLines(Ref<Scene_Tournament>, Node) {}

}  // namespace brisken
