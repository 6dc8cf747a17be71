#include "tournament/LoseProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<LoseProduction> BuildLoseProduction(Node) {
    return {};
}

}  // namespace brisken
