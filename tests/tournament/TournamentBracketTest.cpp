/*
 * Checks the tournament's rules on stored data: which level the calendar puts the player in, how
 * results move through an eight-entrant bracket, what a title pays, and how entrants are stored
 * and drawn. A test first sets the cycle's opening day and the level, seats the entrants and
 * records the player's result, then lets the screen object work on it and reads the save data and
 * the start button back. The last fixture goes online and carries real search answers through the
 * same storing and drawing. Save data and screen keep their state between the cases of a loop, so
 * each case resets what it depends on.
 */
#include <algorithm>
#include <set>

#include "data/GameSaveData.h"
#include "menus/MenuTest.h"
#include "online/client/ZedovNetwork.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using namespace GameSaveData;
using enum TournamentType;
using StartBtnType = Scene_Tournament::StartBtnType;

// Eight entrants need three rounds, of 4, 2 and 1 matches; `4 >> round` gives that number
// throughout.
constexpr int ROUNDS = 3;

// The screen's rules, on a screen object that is never shown: its routines do not start and its parts are absent.
class TournamentBracketTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        holder = Node::Create("Tournament");
        // Comes before Add, so that the screen is at no moment on an active node.
        holder.SetActive(false);
        screen = holder.Add<Scene_Tournament>();
    }
    void TearDown() override {
        holder.Destroy();
        MenuTest::TearDown();
    }

    // The game's clock, 2027-01-05 19:00 in Japan, is day `day` of a cycle.
    static DateTime Clock() { return ZedovNetwork::Instance()->GetClock(); }
    static void OpenCycle(int day) { SetTournamentOpenDay(Clock().AddDays(-day)); }

    // Entrant n of prefecture addresses[n], with wins[n] wins out of ten; the player is slot `own`.
    static void Seat(std::array<int, 8> addresses, std::array<int, 8> wins, int own = 0) {
        for (int n = 0; n < 8; ++n) {
            UserData user;
            user.userName = "entrant" + std::to_string(n);
            user.address = addresses[n];
            user.battleWin = wins[n];
            // Ten games for each entrant make the wins alone decide who is stronger.
            user.battleLose = 10 - wins[n];
            SetTournamentUserData(n, user);
        }
        SetTournamentPtNo(own);
        // Marks the bracket as drawn, so that the seats stay as given. A test of the draw has to
        // switch this off again.
        SetLoadTournamentOpponent(true);
    }
    static void SeatEvenly(int own = 0) { Seat({}, {5, 5, 5, 5, 5, 5, 5, 5}, own); }

    // The level as the player, a day into it, takes part.
    void TakePart(TournamentType level, int day) {
        OpenCycle(day);
        SetNowTournamentType(level);
        SetTournamentPt(true);
        screen->showTounamentType = level;
    }

    // Results are brought up to date first and the button is checked second; the tests read
    // startBtnType after both.
    void Walk() {
        screen->UpdateTouenamentData();
        screen->CheckShowStartBtn();
    }

    static int DecidedMatches(int round) {
        int decided = 0;
        for (int match = 0; match < 4 >> round; ++match) {
            // A result is the winning side, 0 or 1. An undecided match holds -1 and is not
            // counted.
            const int result = GetTournamentBattleResult(round, match);
            decided += result == 0 || result == 1;
        }
        return decided;
    }

    Node holder;
    Ref<Scene_Tournament> screen;
};

// Rival i goes to slot i + 1, behind the player in slot 0. Clearing rival 3's name therefore
// leaves the gap at slot 4, which must get neither an empty name nor yesterday's entrant4, and
// takes the player's own prefecture, 12.
TEST_F(TournamentBracketTest, TheSearchsEntrantsAreStoredWithThePlayerFirstAndAGeneratedOneForAGap) {
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    network->myData.userName = "player";
    network->myData.address = 12;
    for (int i = 0; i < 7; ++i) network->rivalDataList[i].userName = "rival" + std::to_string(i);
    network->rivalDataList[3].userName.clear();
    SeatEvenly(4);  // yesterday's records, which must not come back

    // MAX stands for no level searched, so the old records have to survive this call.
    screen->StoreEntrants(MAX);
    EXPECT_EQ(GetTournamentUserName(0), "entrant0") << "no search, nothing stored";

    screen->StoreEntrants(REGIONAL_COMPE);
    EXPECT_EQ(GetTournamentUserName(0), "player");
    EXPECT_EQ(GetTournamentUserName(1), "rival0");
    EXPECT_EQ(GetTournamentUserName(7), "rival6");
    const std::string generated = GetTournamentUserName(4);
    EXPECT_FALSE(generated.empty());
    EXPECT_NE(generated, "entrant4");
    EXPECT_NE(generated, "player");
    EXPECT_EQ(GetTournamentUserAddress(4), 12);
}

TEST_F(TournamentBracketTest, EveryRowOfTheCalendar) {
    enum Standing { PLAYING, FINAL_UNSHOWN, CHAMPION, OUT, NOT_ENTERED };
    const struct {
        TournamentType level;
        Standing standing;
        int day;
        TournamentType levelAfter;
        // Rows are filled by position and may stop early: an omitted button is MAX and omitted
        // flags are false. A row that needs a late flag has to spell out those before it.
        StartBtnType button = StartBtnType::MAX;
        bool alreadyOver, forfeits, newCycle, newMessage, nextMessage;
    } cases[] = {
        // Another day: the match that the player left unplayed is lost.
        {PREFECTURAL_COMPE, PLAYING, 1, PREFECTURAL_COMPE, StartBtnType::MAX, false, true, false, false, false},
        // A final won but never shown: it is shown first, and the next level has gone by when two days have.
        {PREFECTURAL_COMPE, FINAL_UNSHOWN, 1, PREFECTURAL_COMPE, StartBtnType::NEXT_TOURNAMENT},
        {PREFECTURAL_COMPE, FINAL_UNSHOWN, 2, PREFECTURAL_COMPE, StartBtnType::LOSE, true},
        // Past the cycle: a champion still moves up, to find that level over; anyone else starts a new cycle.
        {REGIONAL_COMPE, CHAMPION, 3, NATIONAL_COMPE, StartBtnType::NEW_TOURNAMENT, true},
        {REGIONAL_COMPE, OUT, 3, PREFECTURAL_COMPE, StartBtnType::MAX, false, false, true},
        {PREFECTURAL_COMPE, NOT_ENTERED, 5, PREFECTURAL_COMPE, StartBtnType::MAX, false, false, true},
        // Within the cycle: the player who is out waits; a champion, or one who never joined, moves up a level.
        {PREFECTURAL_COMPE, OUT, 1, PREFECTURAL_COMPE, StartBtnType::MAX, false, false, false, true},
        {PREFECTURAL_COMPE, CHAMPION, 1, REGIONAL_COMPE},
        {PREFECTURAL_COMPE, CHAMPION, 2, REGIONAL_COMPE, StartBtnType::LOSE, true},
        {PREFECTURAL_COMPE, NOT_ENTERED, 1, REGIONAL_COMPE},
        // The same day.
        {REGIONAL_COMPE, OUT, 1, REGIONAL_COMPE, StartBtnType::MAX, false, false, false, true},
        {REGIONAL_COMPE, CHAMPION, 1, REGIONAL_COMPE, StartBtnType::MAX, false, false, false, false, true},
        {REGIONAL_COMPE, PLAYING, 1, REGIONAL_COMPE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        ResetTournamentData(MAX);
        screen->startBtnType = StartBtnType::MAX;
        // The screen object is shared by all rows, so a flag raised by one would otherwise be read
        // as the outcome of the next.
        screen->isAlreadyFinishNextTournament = screen->isShowMessageNewTournament =
            screen->isShowMessageNextTournament = false;
        screen->isPlayOpenProduction = true;
        // A level's number is the day on which it is held: 0, 1 and 2 for prefecture, region and
        // nation. The standing is written as of that day, and the cycle is moved to the row's day
        // only afterwards.
        OpenCycle(static_cast<int>(c.level));
        SetNowTournamentType(c.level);
        SeatEvenly();
        SetTournamentPt(c.standing != NOT_ENTERED && c.standing != OUT);
        SetTournamentLose(c.standing == OUT);
        if (c.standing == FINAL_UNSHOWN || c.standing == CHAMPION) {
            // Two rounds won put the player in the final, round 2. The final itself is then won 11
            // to 4, and the battled flag alone separates a champion from a final not yet shown.
            SetTournamentBattleNum(2);
            SetTournamentBattleResult(11, 4, 2, 0, CURRENT_LEVEL, false);
            SetTournamentBattled(c.standing == CHAMPION, 2, 0);
        }
        OpenCycle(c.day);

        screen->TakeCalendarDecision(Clock());
        EXPECT_EQ(GetNowTournamentType(), c.levelAfter);
        EXPECT_EQ(screen->startBtnType, c.button);
        EXPECT_EQ(screen->isAlreadyFinishNextTournament, c.alreadyOver);
        // A player who is out has lost as well, but without a result in round 0; only both
        // together tell a forfeit. The row's own level is asked, since the decision may have moved
        // the current one.
        EXPECT_EQ(GetTournamentBattleResult(0, 0, c.level) >= 0 && IsTournamentLose(), c.forfeits);
        // A new cycle opens today, so its elapsed days are 0 whatever day the old one had reached.
        EXPECT_EQ(CheckTournamentOpenElapsedDay(Clock()), c.newCycle ? 0 : c.day);
        EXPECT_EQ(screen->isShowMessageNewTournament, c.newMessage);
        EXPECT_EQ(screen->isShowMessageNextTournament, c.nextMessage);
    }
}

TEST_F(TournamentBracketTest, AWinTakesThePlayerOnAndTheOthersOfTheRoundArePlayedOut) {
    TakePart(PREFECTURAL_COMPE, 0);
    SeatEvenly(5);  // match 2, side 1
    SetTournamentBattleResult(11, 6);
    Walk();
    EXPECT_EQ(DecidedMatches(0), 4);
    EXPECT_EQ(DecidedMatches(1), 0) << "the next round waits for the player";
    EXPECT_EQ(GetTournamentBattleNum(), 1);
    EXPECT_EQ(GetTournamentResultPoint(0, 0, 2), 6) << "the opponent's points on side 0";
    EXPECT_EQ(screen->startBtnType, StartBtnType::START_GAME);
    // Equal ratios go to side 1, by 11 to less.
    for (int match : {0, 1, 3}) {
        EXPECT_EQ(GetTournamentBattleResult(0, match), 1);
        EXPECT_EQ(GetTournamentResultPoint(1, 0, match), 11);
        EXPECT_LT(GetTournamentResultPoint(0, 0, match), 11);
    }

    // A second walk shows the same and changes nothing.
    const int points = GetHavePoint();
    Walk();
    EXPECT_EQ(GetTournamentBattleNum(), 1);
    EXPECT_EQ(DecidedMatches(1), 0);
    EXPECT_EQ(GetHavePoint(), points);
}

// By wins, slots 1, 3, 4 and 6 take round 0: the player's 3 to 11 sends slot 1 on, 1 beats the
// untried, 6 beats 2 and 7 beats 3. The same rule then sends on slots 1 and 6 and gives slot 1 the
// final, 9 wins to 7.
TEST_F(TournamentBracketTest, ALossPutsThePlayerOutAndPlaysOutTheBracket) {
    TakePart(REGIONAL_COMPE, 1);
    SetTournamentContinuityVictoryNum(2, REGIONAL_COMPE);
    SetTournamentContinuityVictoryNum(1, PREFECTURAL_COMPE);
    // The stronger side wins a simulated match, whichever side it is on; no games at all is never stronger.
    Seat({}, {5, 9, 0, 1, 6, 2, 7, 3});
    UserData untried = GetTournamentUserData(2);
    // Zero games make a ratio of 0 / 0, which must count as the weakest rather than upset the
    // comparison.
    untried.battleWin = untried.battleLose = 0;
    SetTournamentUserData(2, untried);

    SetTournamentBattleResult(3, 11);
    Walk();
    EXPECT_TRUE(IsTournamentLose());
    EXPECT_FALSE(IsTournamentPt());
    EXPECT_EQ(screen->startBtnType, StartBtnType::LOSE);
    for (int round = 0; round < ROUNDS; ++round) EXPECT_EQ(DecidedMatches(round), 4 >> round) << round;
    EXPECT_EQ(GetTournamentBattleResult(0, 1), 1) << "no games loses even to one win in ten";
    EXPECT_EQ(GetTournamentBattleResult(0, 2), 0);
    EXPECT_EQ(GetTournamentBattleResult(0, 3), 0);
    EXPECT_EQ(GetTournamentContinuityVictoryNum(REGIONAL_COMPE), 0);
    EXPECT_EQ(GetTournamentContinuityVictoryNum(PREFECTURAL_COMPE), 1) << "a lower level's run stands";
}

TEST_F(TournamentBracketTest, ADrawIsPlayedAgainAndARetirementIsALoss) {
    TakePart(PREFECTURAL_COMPE, 0);
    SeatEvenly();
    SetTournamentBattleResult(7, 7);
    Walk();
    // A draw decides nothing, and the other three matches of the round wait with it.
    EXPECT_EQ(DecidedMatches(0), 0);
    EXPECT_EQ(screen->startBtnType, StartBtnType::RESUME_GAME);
    EXPECT_FALSE(IsTournamentLose());

    TournamentRetire();
    Walk();
    EXPECT_TRUE(IsTournamentLose());
    // The player sits in slot 0, side 0 of match 0, so a 1 here is the opponent's win.
    EXPECT_EQ(GetTournamentBattleResult(0, 0), 1);
    EXPECT_LT(GetTournamentResultPoint(0, 0, 0), 0) << "shown as \"-\"";
}

TEST_F(TournamentBracketTest, AChampionshipPaysOnceAndTheFifthNationalTitleUnlocksARacket) {
    TakePart(NATIONAL_COMPE, 2);
    SeatEvenly();
    // Four earlier titles make the one won below the fifth, the one that brings racket 50.
    SetTournamentVictoryNum(4, NATIONAL_COMPE);
    SetUnlockRacket(50, false);
    for (int round = 0; round < 2; ++round) {
        SetTournamentBattleResult(11, 2);
        Walk();
    }
    EXPECT_EQ(GetTournamentBattleNum(), 2);
    // Read after the first two rounds, so that the difference below is the title's 3000 alone.
    const int before = GetHavePoint();
    SetTournamentBattleResult(11, 9);
    Walk();
    EXPECT_EQ(GetHavePoint(), before + 3000);
    EXPECT_EQ(GetTournamentVictoryNum(NATIONAL_COMPE), 5);
    EXPECT_TRUE(IsUnlockRacket(50));
    EXPECT_FALSE(IsUnlockRacket(51));
    EXPECT_FALSE(IsTournamentPt()) << "the cycle is complete";
    EXPECT_EQ(screen->startBtnType, StartBtnType::VICTORY);

    // The result is still stored, so this walk meets the same won final; neither the points nor
    // the title may be counted twice.
    Walk();
    EXPECT_EQ(GetHavePoint(), before + 3000);
    EXPECT_EQ(GetTournamentVictoryNum(NATIONAL_COMPE), 5);
}

TEST_F(TournamentBracketTest, AForfeitLandsOnTheMatchThatThePlayerLeftUnplayed) {
    // Won round 0, then left before the walk showed it: the forfeit is of round 1, against that round's opponent.
    TakePart(PREFECTURAL_COMPE, 0);
    SeatEvenly(5);
    SetTournamentBattleResult(11, 4);
    // Called without a walk, so the stored round number has not yet moved past the won match. The
    // forfeit must still find round 1: slot 5 plays there in match 5 / 4 = 1, on side (5 / 2) % 2
    // = 0.
    screen->Battlefield();
    EXPECT_EQ(GetTournamentBattleResult(0, 2), 1) << "the won match stands";
    // The forfeiting side gets -2 and its opponent -1. Negative values cannot be mistaken for a
    // played score.
    EXPECT_EQ(GetTournamentResultPoint(0, 1, 1), -2);
    EXPECT_EQ(GetTournamentResultPoint(1, 1, 1), -1);
    EXPECT_TRUE(IsTournamentLose());
    EXPECT_FALSE(IsTournamentPt());
    Walk();
    EXPECT_EQ(GetTournamentBattleResult(1, 1), 1) << "the walk shows the player out in round 1";
    EXPECT_EQ(DecidedMatches(2), 1);

    // A decided loss needs no forfeit.
    ResetTournamentData(MAX);
    TakePart(PREFECTURAL_COMPE, 0);
    SeatEvenly(5);
    SetTournamentBattleResult(2, 11);
    screen->Battlefield();
    EXPECT_EQ(GetTournamentResultPoint(1, 0, 2), 2);
    // Still undecided: the loss in round 0 already ended the player's run, so nothing is written
    // for round 1.
    EXPECT_EQ(GetTournamentBattleResult(1, 1), -1);
}

TEST_F(TournamentBracketTest, ADrawnBracketHoldsEveryEntrantOnceAndTheRegionalRuleSplitsPrefectures) {
    // Each prefecture comes twice, so a proper split puts one of each pair into either half. The
    // second list has only two prefectures, four entrants each, and no such split exists; there
    // the draw must still finish and keep everyone.
    const std::array<int, 8> repeated{10, 10, 20, 20, 30, 30, 40, 40};
    const std::array<int, 8> twoPrefectures{1, 2, 1, 2, 1, 2, 1, 2};
    for (const auto& addresses : {repeated, twoPrefectures}) {
        // The draw is random, so one good bracket would prove little.
        for (int draw = 0; draw < 20; ++draw) {
            ResetTournamentData(MAX);
            TakePart(REGIONAL_COMPE, 1);
            Seat(addresses, {5, 5, 5, 5, 5, 5, 5, 5});
            // Seat has just marked the level as drawn; with the mark left on, the first
            // InitTournamentData would return false.
            SetLoadTournamentOpponent(false);
            screen->isAlreadyFinishNextTournament = false;
            ASSERT_TRUE(screen->InitTournamentData());
            EXPECT_FALSE(screen->InitTournamentData()) << "a level is drawn once";

            std::set<std::string> names;
            // A multiset, because addresses repeat and each must come out as often as it went in.
            std::multiset<int> drawnAddresses;
            for (int slot = 0; slot < 8; ++slot) {
                names.insert(GetTournamentUserName(slot));
                drawnAddresses.insert(GetTournamentUserAddress(slot));
            }
            EXPECT_EQ(names.size(), 8u);
            EXPECT_EQ(drawnAddresses, std::multiset<int>(addresses.begin(), addresses.end()));
            const int own = GetTournamentPtNo();
            // The player was seated in slot 0, and the stored slot number has to follow wherever
            // the draw moved him.
            EXPECT_EQ(GetTournamentUserName(own), "entrant0");

            if (addresses == repeated) {
                // One half of the bracket holds four prefectures.
                std::set<int> top, bottom;
                for (int slot = 0; slot < 4; ++slot) top.insert(GetTournamentUserAddress(slot));
                for (int slot = 4; slot < 8; ++slot) bottom.insert(GetTournamentUserAddress(slot));
                EXPECT_TRUE(top.size() == 4 || bottom.size() == 4);
            }
        }
    }
}

// Online, against the embedded store and its practice rivals.
class TournamentEntrantsTest : public TournamentBracketTest {
protected:
    TournamentEntrantsTest() { options.isOffline = false; }

    // Turns a callback into a plain return value by running the game until the answer arrives. The
    // callback writes to locals of this method by reference, which are alive as long as the wait
    // lasts. The parameter is a function pointer, so the lambdas passed in cannot capture anything
    // and get the network as an argument.
    ZedovNetwork::RESULT Run(void (*call)(ZedovNetwork&, ZedovNetwork::CallBackData)) {
        ZedovNetwork::RESULT result = ZedovNetwork::RESULT::FALSE;
        bool answered = false;
        call(*ZedovNetwork::Instance(), [&](ReturnData data) {
            result = data.result;
            answered = true;
        });
        driver->WaitUntil([&] { return answered; }, 30, "the answer");
        return result;
    }

    // The calendar where `level` is due: a cycle opened that many days ago, with the level below won.
    static void DueLevel(TournamentType level) {
        ResetTournamentData(MAX);
        ResetTournamentOpenDay();
        if (level == PREFECTURAL_COMPE) return;
        const int day = static_cast<int>(level);
        SetTournamentOpenDay(Clock().AddDays(-day));
        SetNowTournamentType(static_cast<TournamentType>(day - 1));
        SetTournamentPt(true);
        SetTournamentBattleResult(11, 3, 2, 0);
        SetTournamentBattled(true, 2, 0);
    }
};

TEST_F(TournamentEntrantsTest, EveryPrefectureFillsEveryLevelWithEightEntrantsAndThePlayerOnce) {
    ASSERT_EQ(Run([](ZedovNetwork& network, ZedovNetwork::CallBackData done) {
                  network.CallSignUp("わたし", 5, 0, 1, 14, 3, 18, 0, 2, 11, 168, 7, 0, done);
              }),
              ZedovNetwork::RESULT::SUCCESS);
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    for (int prefecture = 0; prefecture < 47; ++prefecture) {
        // Changed in place on the signed-up profile, so that one sign-up serves all 47
        // prefectures.
        network->myData.address = prefecture;
        for (const TournamentType level : {PREFECTURAL_COMPE, REGIONAL_COMPE, NATIONAL_COMPE}) {
            SCOPED_TRACE(testing::Message() << "prefecture " << prefecture << ", level " << static_cast<int>(level));
            DueLevel(level);
            ASSERT_EQ(CheckNeedTournamentOpponent(Clock()), level);
            ASSERT_EQ(Run([](ZedovNetwork& network, ZedovNetwork::CallBackData done) {
                          // The same competition is asked for at each level; the check after it
                          // shows that the level searched follows the calendar, not this argument.
                          network.CallFindRivalCompetition(ZedovNetwork::COMPETITION::PREFECTURAL, done);
                      }),
                      ZedovNetwork::RESULT::SUCCESS);
            ASSERT_EQ(network->SearchedTournamentType(), level);
            screen->StoreEntrants(level);
            // The current level is still the one below, left by DueLevel, and has to be moved up
            // before the bracket is drawn.
            SetNowTournamentType(level);
            screen->showTounamentType = level;
            screen->isAlreadyFinishNextTournament = false;
            ASSERT_TRUE(screen->InitTournamentData());

            std::set<std::string> names;
            int players = 0;
            for (int slot = 0; slot < 8; ++slot) {
                const std::string name = GetTournamentUserName(slot);
                EXPECT_FALSE(name.empty()) << slot;
                names.insert(name);
                players += name == "わたし";
            }
            // Eight different names rule out a rival seated twice, and the count of players rules
            // out the player being found as his own rival.
            EXPECT_EQ(names.size(), 8u);
            EXPECT_EQ(players, 1);
            EXPECT_EQ(GetTournamentUserName(GetTournamentPtNo(level)), "わたし");
        }
    }
}

}  // namespace
}  // namespace brisken
