#include "tournament/TournamentLine.h"

namespace brisken {

void TournamentLine::SetData(int, int, bool, bool, float) {}
void TournamentLine::Reset() {}
void TournamentLine::StartLineAnimation() {}
void TournamentLine::SetValue(float) {}
void TournamentLine::CompAnimation() {}

}  // namespace brisken
