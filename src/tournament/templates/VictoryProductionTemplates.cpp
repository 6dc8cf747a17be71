#include "engine/effects/ParticleSystem.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/VictoryProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {

Ref<VictoryProduction> BuildVictoryProduction(Node, Ref<TournamentRewardDialog>) {
    return {};
}
Ref<ParticleSystem> BuildVictoryTextEffect(Node) {
    return {};
}

}  // namespace brisken
