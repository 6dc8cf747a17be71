#include "tournament/BattleStartProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<BattleStartProduction> BuildBattleStartProduction(Node) {
    return {};
}

}  // namespace brisken
