#include "challenge/templates/stages/LaterAreas.h"

namespace brisken::area3 {

void RegisterStages() {}

}  // namespace brisken::area3
