/*
 * Sets up a local match through the menu and checks that the choices become rules in GameSaveData,
 * survive a restart, and fall back to the first entry when the stored index is out of range. The
 * menu stores indexes in Prefs, and Rules reads the values made from them. Rules and tables are
 * pages of one scene with the racket screen between them, so a test reaches the tables by going
 * through that screen.
 */
#include "menus/MenuTest.h"

#include "menus/multi/Scene_MultiMenu.h"
#include "rally/field/StageListManager.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using screen_reader::ShowsText;
using testing::ElementsAre;

class MultiMenuTest : public MenuTest {
protected:
    void Enter() { Play("tap ClickMultiButton\nuntil scene MULTI_MENU"); }
    void GoOnToTheTables() {
        Play(
            "tap ClickRacketSelectButton\nuntil scene RACKET_SELECT\ntap ClickTableSelectButton\nuntil scene "
            "MULTI_MENU");
    }

    static std::array<int, 6> Rules() {
        // The order is people, computer players, points for a game, highest score, games, and
        // computer strength.
        return {GetPlayerNum(), GetCpuNum(), GetGamePoint(), GetMaxPoint(), GetMainGameSetSetting(), GetCpuStrength()};
    }
};

TEST_F(MultiMenuTest, TheRulesReachTheMatchAndComeBackAfterARestart) {
    Enter();
    EXPECT_THAT(Rules(), ElementsAre(1, 1, 5, 11, 1, 0));
    // Strength 3 is confirmed, then 1 is picked but the dialog is closed without confirming, so 3
    // must remain. Point button 2 gives 21 with a limit of 30, set button 1 gives three games, and
    // mode button 1 gives two people.
    Play(R"(tap OpenCpuStrengthDialog
            tap ClickCpuStrengthSelectButton(3)
            tap ClickCpuStrengthDecisionButton
            tap OpenCpuStrengthDialog
            tap ClickCpuStrengthSelectButton(1)
            until text "現在は「強い」に" 0
            tap CloseCpuStrengthDialog
            tap ClickPointButton(2)
            tap ClickSetButton(1)
            tap ClickModeButton(1))");
    EXPECT_THAT(Rules(), ElementsAre(2, 0, 21, 30, 3, 3));

    // Spoils the derived value on purpose: the 21 read after the restart can only come from the
    // stored choice.
    SetGamePoint(7);
    RestartAtTitle();
    Enter();
    EXPECT_THAT(Rules(), ElementsAre(2, 0, 21, 30, 3, 3));
}

TEST_F(MultiMenuTest, DamagedChoicesReadAsTheFirst) {
    using Menu = Scene_MultiMenu;
    Prefs::SetInt(Menu::PREF_SETTING_MODE, 2);
    Prefs::SetInt(Menu::PREF_SETTING_POINT, 3);
    Prefs::SetInt(Menu::PREF_SETTING_SET, -1);
    Prefs::SetInt(Menu::PREF_SETTING_CPU_STRENGTH, 5);
    // One more than the stage count, because the count itself is a valid choice, the random tile.
    Prefs::SetInt(Menu::PREF_SETTING_COURT, StageListManager::Instance()->GetStageNum() + 1);
    Enter();
    EXPECT_THAT(Rules(), ElementsAre(1, 1, 5, 11, 1, 0));
    GoOnToTheTables();
    Play("tap ClickDecisionBtn");
    EXPECT_EQ(Prefs::GetInt(Menu::PREF_SETTING_COURT), 0);
}

TEST_F(MultiMenuTest, TheRandomTileStartsAMatchAndStaysChosen) {
    const int stageNum = StageListManager::Instance()->GetStageNum();
    Enter();
    GoOnToTheTables();
    // Two drags bring up the end of the list. The tile tapped after the random one is not a real
    // choice and must not replace it.
    Play(R"(drag 700 740 40 740 20
            wait 1.5
            drag 700 740 40 740 20
            wait 1.5
            tap "ランダム\nコート"
            tap "カミングスーン"
            tap ClickDecisionBtn)");
    EXPECT_EQ(Prefs::GetInt(Scene_MultiMenu::PREF_SETTING_COURT), stageNum);
    // A back press right after the decision must not leave the screen, from which the match is
    // then started.
    Play("back");
    EXPECT_EQ(SettledScene(), "MULTI_MENU");
    Play("tap ClickStart\nuntil scene MAIN_GAME");
}

TEST_F(MultiMenuTest, TheBackKeyWalksBackThroughEveryPage) {
    Enter();
    GoOnToTheTables();
    Play(
        "back\nuntil scene RACKET_SELECT\nback\nuntil scene MULTI_MENU\ntap OpenCpuStrengthDialog\nback\nuntil scene "
        "TITLE");
    Enter();
    // The one back press led to the title with the strength dialog open, and the dialog must not
    // still be there on coming back.
    EXPECT_FALSE(ShowsText("設定されています"));
}

}  // namespace
}  // namespace brisken
