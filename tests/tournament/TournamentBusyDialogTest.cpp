/*
 * Signs a player up, opens the tournament through the menus and then the online battle scene, and
 * checks that of the two scenes' busy panels the one showing is that of the scene on screen.
 */
#include "menus/MenuTest.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineAccessDialog.h"
#include "online/screens/Scene_Online.h"
#include "tournament/Scene_Tournament.h"

namespace brisken {
namespace {

class TournamentBusyDialogTest : public MenuTest {
protected:
    TournamentBusyDialogTest() { options.isOffline = false; }

    // Both arguments refer to the caller's locals, which the network callback writes during the
    // wait, so the result is read only once the flag is up.
    ZedovNetwork::RESULT Answer(bool& answered, const ZedovNetwork::RESULT& result) {
        driver->WaitUntil([&] { return answered; }, 30, "the answer");
        return result;
    }
};

// The tournament keeps its slot, and so its busy panel, hidden between visits: the online scene must still drive its
// own, and the tournament's must show while the tournament asks for rivals.
TEST_F(TournamentBusyDialogTest, TheRequestForRivalsShowsTheBusyPanelAndTheOnlineSceneLaterShowsItsOwn) {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    auto result = ZedovNetwork::RESULT::FALSE;
    bool answered = false;
    const auto keep = [&](ReturnData data) {
        result = data.result;
        answered = true;
    };
    network->CallSignUp("たいかい", 0, 0, 0, 10, 0, 0, 0, 0, 1, 0, 0, 0, keep);
    ASSERT_EQ(Answer(answered, result), ZedovNetwork::RESULT::SUCCESS);

    Play(
        "dismiss\ntap \"大会\"\nuntil scene EVENT_SELECT\nuntil text \"開催中\"\ntap \"大会\"\nuntil text \"通信中\" "
        "10");
    const Ref<Scene_Tournament> tournament = FindByType<Scene_Tournament>();
    // Held from here on, so that this same panel can be checked again once the online scene has
    // taken over.
    const Ref<OnlineAccessDialog> tournamentPanel = FindByType<OnlineAccessDialog>();
    ASSERT_TRUE(tournament && tournamentPanel);
    EXPECT_TRUE(tournamentPanel->IsShow());
    Play("until pref TOURNAMENT_PT 0 20");

    GoTo(SceneType::ONLINE_BATTLE);
    Play("until text \"対戦相手を探す\" 20");
    const Ref<Scene_Online> online = FindByType<Scene_Online>();
    ASSERT_TRUE(online);
    // The flag is still up from the sign-up; without this reset the last Answer would return at
    // once with the old SUCCESS.
    answered = false;
    // The answer is not awaited yet, because the panel can be checked only while the login is
    // still running.
    network->CallLogin(keep);
    Play("until text \"通信中\" 5");
    EXPECT_TRUE(online->accessDialog->IsShow());
    EXPECT_FALSE(tournamentPanel->IsShow());
    EXPECT_FALSE(tournament->node.IsActive());
    EXPECT_EQ(Answer(answered, result), ZedovNetwork::RESULT::SUCCESS);
    EXPECT_FALSE(online->accessDialog->IsShow());
}

}  // namespace
}  // namespace brisken
