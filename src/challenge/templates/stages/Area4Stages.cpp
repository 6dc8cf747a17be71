#include "challenge/templates/stages/LaterAreas.h"

namespace brisken::area4 {

void RegisterStages() {}

}  // namespace brisken::area4
