#include "frame/kit/Depth.h"
#include "online/screens/templates/OnlineTemplates.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

// In front of every production, so that it also covers a request made while one is up.
constexpr float BUSY_Z = kit::depth::SCREEN_FRONT - 80;

}  // namespace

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
    // The online client finds it by type and shows it while the request for rivals runs.
    AddBusyDialog(root, BUSY_Z);
}

}  // namespace brisken
