#include "tournament/Scene_Tournament.h"
#include "tournament/templates/Builders.h"

namespace brisken {

void BuildTournamentScreen(Node root) {
    const auto screen = root.Add<Scene_Tournament>();
    BuildBracketScreen(screen, root);
    BuildPlatesAndLines(screen, root.AddChild("Bracket"));
    BuildNavigator(screen, root);
    screen->userDetailsDialog = BuildParticipantCard(root);
    screen->tournamentRewardDialog = BuildRewardDialog(root);
    screen->openProduction = BuildOpenProduction(root);
    screen->battleStartProduction = BuildBattleStartProduction(root);
    screen->victoryProduction = BuildVictoryProduction(root, screen->tournamentRewardDialog);
    screen->victoryTextEffect = BuildVictoryTextEffect(root);
    screen->loseProduction = BuildLoseProduction(root);
}

}  // namespace brisken
