#include <algorithm>

#include "driver/ScreenReader.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiButtonController.h"
#include "frame/widgets/UiSpriteController.h"
#include "menus/MenuTest.h"
#include "online/client/ZedovNetwork.h"
#include "tournament/BattleStartProduction.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/TournamentUserData.h"

namespace brisken {
namespace {

constexpr const char* TAP_HINT = "タップでつぎへ";

// A new player with a profile joins the first tournament of a cycle, as a person does: the opening headline, the
// navigator's talk and the name roulette, each waited on here for as long as it takes before its tap.
class TournamentOpeningTest : public MenuTest {
protected:
    TournamentOpeningTest() {
        options.isOffline = false;
        options.seed = 3;
    }

    void SetUp() override {
        MenuTest::SetUp();
        bool answered = false;
        auto result = ZedovNetwork::RESULT::FALSE;
        ZedovNetwork::Instance()->CallSignUp("たいかい", 0, 0, 0, 10, 0, 0, 0, 0, 1, 0, 0, 0, [&](ReturnData data) {
            result = data.result;
            answered = true;
        });
        driver->WaitUntil([&] { return answered; }, 30, "the sign-up");
        ASSERT_EQ(result, ZedovNetwork::RESULT::SUCCESS);
        Play(
            "tap \"大会\"\nuntil scene EVENT_SELECT\nuntil text \"開催中\"\ntap \"大会\"\nuntil scene TOURNAMENT\n"
            "until pref TOURNAMENT_PT 0 20");
        screen = FindByType<Scene_Tournament>();
        ASSERT_TRUE(screen);
    }

    static bool ShowsHint() { return screen_reader::ShowsText(TAP_HINT); }

    // The opening headline's tap, which joins the tournament and reloads the screen with the bracket drawn.
    void Join() {
        StepSeconds(5);
        driver->TapAt({375, 300});
        Play(
            "until pref TOURNAMENT_PT 1 10\nuntil scene TOURNAMENT\n"
            "until pref TOURNAMENT_LOAD_OPPONENT_PREFECTURAL_COMPE 1");
    }

    bool IsSpinning() const {
        return std::ranges::any_of(screen->userData, [](const auto& plate) { return plate->IsRouletteAnimation(); });
    }

    Ref<Scene_Tournament> screen;
};

TEST_F(TournamentOpeningTest, TheHeadlineAndTheNavigatorShowTheTapHintForAsLongAsTheyWaitForATap) {
    // The headline takes no tap before its fanfare has played, and asks for none.
    StepSeconds(4);
    EXPECT_FALSE(ShowsHint());
    StepSeconds(1);
    EXPECT_TRUE(ShowsHint());
    StepSeconds(20);
    EXPECT_TRUE(ShowsHint()) << "a newcomer may look a long while";
    driver->TapAt({375, 300});
    Step();
    EXPECT_FALSE(ShowsHint());

    Play(
        "until pref TOURNAMENT_PT 1 10\nuntil scene TOURNAMENT\nuntil pref TOURNAMENT_LOAD_OPPONENT_PREFECTURAL_COMPE "
        "1");
    // The navigator's line: the hint once she waits for the tap, and off with it.
    StepSeconds(1.5f);
    EXPECT_FALSE(ShowsHint());
    StepSeconds(1);
    EXPECT_TRUE(ShowsHint());
    StepSeconds(25);
    EXPECT_TRUE(ShowsHint());
    driver->TapAt({375, 300});
    Step();
    EXPECT_FALSE(ShowsHint());
    driver->WaitUntil([&] { return !IsSpinning() && !screen->navigatorBack->node.IsActive(); }, 15, "the roulette");
    EXPECT_FALSE(ShowsHint());

    // Her congratulation after a won match waits for a tap too.
    screen->StartRoutine(screen->ShowNavigatorQuoteWinRoutine(0));
    StepSeconds(1.5f);
    EXPECT_FALSE(ShowsHint());
    StepSeconds(1);
    EXPECT_TRUE(ShowsHint());
    driver->TapAt({375, 300});
    Step();
    EXPECT_FALSE(ShowsHint());
}

TEST_F(TournamentOpeningTest, ThePairingShownOnceTheRouletteStopsIsTheOneCalledAndPlayed) {
    Join();
    StepSeconds(3);
    driver->TapAt({375, 300});
    driver->WaitUntil([&] { return !IsSpinning() && !screen->navigatorBack->node.IsActive(); }, 15, "the roulette");

    // Every name on a plate, on either face, is the entrant of its slot; the player's plate is the orange one.
    const int own = GameSaveData::GetTournamentPtNo();
    for (int slot = 0; slot < Scene_Tournament::USER_NUM; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const std::string entrant = GameSaveData::GetTournamentUserName(slot);
        ASSERT_FALSE(entrant.empty());
        for (const Ref<Text>& name : screen->userData[slot]->node.GetAllInChildren<Text>(true)) {
            if (name != screen->userData[slot]->dataText) {
                EXPECT_EQ(name->GetText(), entrant);
            }
        }
        EXPECT_EQ(screen->userData[slot]->button->TextureName(), slot == own ? "underlay38" : "underlay37");
    }

    // The call names the player's plate and the one beside it in the bracket, in the bracket's order.
    const int match = own / 2;
    const std::string first = screen->userData[2 * match]->userNameText[0]->GetText();
    const std::string second = screen->userData[2 * match + 1]->userNameText[0]->GetText();
    driver->Tap("ClickStartBtn");
    StepSeconds(2.5f);
    driver->TapAt({375, 300});
    StepSeconds(1.5f);
    const Ref<BattleStartProduction> call = screen->battleStartProduction;
    const char* const firstRound[] = {"１回戦 第１試合", "１回戦 第２試合", "１回戦 第３試合", "１回戦 第４試合"};
    EXPECT_EQ(call->battleDataText->GetText(), firstRound[match]);
    EXPECT_EQ(call->userNameText[0]->GetText(), first);
    EXPECT_EQ(call->userNameText[1]->GetText(), second);
    EXPECT_TRUE(screen_reader::ShowsText(first) && screen_reader::ShowsText(second));
    // And the match is played by those two.
    EXPECT_EQ(GameSaveData::GetTournamentBattleMemberData(0).userName, screen->userData[own]->userName);
    EXPECT_EQ(GameSaveData::GetTournamentBattleMemberData(1).userName, own % 2 == 0 ? second : first);
}

}  // namespace
}  // namespace brisken
