#include "tournament/TournamentUser.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<TournamentUser> BuildParticipantCard(Node) {
    return {};
}

}  // namespace brisken
