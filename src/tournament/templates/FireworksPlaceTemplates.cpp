#include "tournament/FireWorksManager.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<FireWorksManager> BuildFireworksPlace(Node) {
    return {};
}

}  // namespace brisken
