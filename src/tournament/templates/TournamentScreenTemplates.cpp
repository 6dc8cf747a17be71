#include "tournament/templates/Builders.h"

namespace brisken {

void BuildTournamentScreen(Node) {}

}  // namespace brisken
