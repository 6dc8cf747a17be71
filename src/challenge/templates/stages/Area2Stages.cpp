#include "challenge/templates/stages/LaterAreas.h"

namespace brisken::area2 {

void RegisterStages() {}

}  // namespace brisken::area2
