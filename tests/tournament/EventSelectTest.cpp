/*
 * Plays the event menu through scripted taps and the back key, and checks the tournament badge,
 * the two events' entrances and the ways back to the title. The badge cases write a standing into
 * the save data before the scene is entered and leave it afterwards, so that the next case meets a
 * newly opened menu. The entrance tests follow a tap to the scene and to the main game mode that
 * it selects, with preferences deciding or recording what happened.
 */
#include "frame/DM.h"
#include "menus/MenuTest.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineFlags.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using enum TournamentType;
using screen_reader::ShowsText;

class EventSelectTest : public MenuTest {
protected:
    // By the title's button, which the event menu's own return leads back to.
    void Enter() { Play("tap ClickEventButton\nuntil scene EVENT_SELECT"); }
    void Leave() { Play("tap ClickReturnBtn\nuntil scene TITLE"); }

    // The game's first clock, 2027-01-05 19:00 in Japan, is day `day` of a cycle.
    static void OpenCycle(int day) { SetTournamentOpenDay(*DateTime::FromParts(2027, 1, 5 - day, 12, 0)); }
};

TEST_F(EventSelectTest, TheBadgeTellsWhetherThePlayerTakesPartOrWhenTheNextTournamentOpens) {
    enum Standing { FRESH, TAKING_PART, LOST_ON_THE_LAST_DAY, OUT_AS_A_NEW_LEVEL_OPENS };
    const struct {
        Standing standing;
        const char* shown;
        // The text of the opposite state: a badge that showed both the running tournament and the
        // countdown would pass on `shown` alone.
        const char* hidden;
    } cases[] = {
        {FRESH, "開催中", "開催まで"},
        {TAKING_PART, "参加中", "開催まで"},
        {LOST_ON_THE_LAST_DAY, "開催まであと 1 日", "開催中"},
        {OUT_AS_A_NEW_LEVEL_OPENS, "開催中", "開催まで"},
    };
    for (const auto& c : cases) {
        ResetTournamentData(MAX);
        ResetTournamentOpenDay();
        if (c.standing == TAKING_PART) {
            OpenCycle(1);
            SetNowTournamentType(REGIONAL_COMPE);
            SetTournamentPt(true);
        } else if (c.standing == LOST_ON_THE_LAST_DAY) {
            // A cycle runs over days 0 to 2. On day 2 the next one is a day off, hence the 1 in
            // the countdown.
            OpenCycle(2);
            SetNowTournamentType(NATIONAL_COMPE);
            SetTournamentLose(true);
        } else if (c.standing == OUT_AS_A_NEW_LEVEL_OPENS) {
            // Champion of the prefecture yesterday, but not entered: today the region needs its rivals.
            OpenCycle(1);
            SetNowTournamentType(PREFECTURAL_COMPE);
            SetTournamentBattleResult(11, 3, 2, 0);
            // Marks the final, round 2 and match 0, as already shown; without this the win would
            // still be waiting for the bracket screen.
            SetTournamentBattled(true, 2, 0);
        }
        Enter();
        EXPECT_TRUE(ShowsText(c.shown)) << "case " << &c - cases;
        EXPECT_FALSE(ShowsText(c.hidden)) << "case " << &c - cases;
        Leave();
    }
}

TEST_F(EventSelectTest, TheTournamentAsksForAnOnlineProfileFirst) {
    Enter();
    Play("tap ClickEventBtn(1)\nuntil text \"全国遠征でプロフィールを\\n設定してください\"");
    EXPECT_EQ(SettledScene(), "EVENT_SELECT");
    EXPECT_NE(GetSelectMainGameMode(), MainGameMode::TOURNAMENT);
    // A message like the tournament's others: no button, and a tap anywhere closes it.
    EXPECT_FALSE(ShowsText("とじる"));
    Play("tap ClickDialogButton\nwait 0.6");
    EXPECT_FALSE(DM::Instance()->IsUp());
    EXPECT_FALSE(ShowsText("設定してください"));

    // Set while the menu stays open: the same button must now lead on, without the scene being
    // entered again.
    Prefs::SetInt(ZedovNetwork::DEFINE_SIGN_UP, 1);
    Play("tap ClickEventBtn(1)\nuntil scene TOURNAMENT");
    EXPECT_EQ(GetSelectMainGameMode(), MainGameMode::TOURNAMENT);
}

TEST_F(EventSelectTest, TheExpeditionOpensTheOnlineSceneOnItsFirstPage) {
    // Starts at 1 so that the 0 below proves that the tap cleared it.
    Prefs::SetInt(OnlineFlags::DEFINE_OPEN_RANKING, 1);
    Enter();
    Play("tap ClickEventBtn(0)\nuntil scene ONLINE_BATTLE");
    EXPECT_EQ(Prefs::GetInt(OnlineFlags::DEFINE_OPEN_RANKING), 0);
    EXPECT_EQ(GetSelectMainGameMode(), MainGameMode::NETWORK);
}

TEST_F(EventSelectTest, TheBackKeyAndTheReturnButtonLeadToTheTitle) {
    Enter();
    Play("back\nuntil scene TITLE");
    Enter();
    Leave();
    EXPECT_EQ(SettledScene(), "TITLE");
}

}  // namespace
}  // namespace brisken
