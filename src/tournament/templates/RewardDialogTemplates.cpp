#include "tournament/TournamentRewardDialog.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<TournamentRewardDialog> BuildRewardDialog(Node) {
    return {};
}

}  // namespace brisken
