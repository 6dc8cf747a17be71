#include "match/templates/MatchTemplates.h"

namespace brisken {

void RegisterMatchTemplates() {}

void AddMatchManagers(Node) {}

}  // namespace brisken
