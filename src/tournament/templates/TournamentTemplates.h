#pragma once

namespace brisken {

void RegisterTournamentTemplates();

}  // namespace brisken
