#include "tournament/OpenProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<OpenProduction> BuildOpenProduction(Node) {
    return {};
}

}  // namespace brisken
