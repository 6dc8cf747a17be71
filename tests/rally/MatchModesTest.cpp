/*
 * Checks the rules of local, online and tournament matches: scoring, deuce, serves, touch grips,
 * and how stored settings and rival records shape the opponent. A test writes its settings first
 * and then enters the match, which takes them up. After that it awards points directly through
 * GivePoint or lets bots play until the result shows. Side 0 is the near player and side 1 the far
 * one, in scores and rackets alike.
 */
#include "engine/ui/TouchArea.h"
#include "match/LayoutManager.h"
#include "online/client/ZedovNetwork.h"
#include "rally/RallyTest.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using Deuce = MainGameManager::DeuceData;

class MatchModesTest : public RallyTest {
protected:
    void EnterLocal(int people, int games) {
        Choose(Mode::MULTI, people);
        GameSaveData::SetMainGameSetSetting(games);
        GameSaveData::SetGamePoint(5);
        GameSaveData::SetMaxPoint(11);
        Enter();
    }

    void PlayToResult() {
        Until([] { return CAC::LM()->IsShowResult(); }, 1500);
    }
};

TEST_F(MatchModesTest, ThreeGamesThroughDeuce) {
    EnterLocal(1, 3);
    // With a game point of 5, these seven points make 3:4 and the next makes 4:4, which is deuce.
    // Then 5:4 is advantage and 6:4 wins by two.
    for (int side : {0, 1, 0, 1, 0, 1, 1}) GivePoint(side);
    EXPECT_EQ(Match().GetDeuceData(), Deuce::NONE);
    GivePoint(0);
    EXPECT_EQ(Match().GetDeuceData(), Deuce::DEUCE);
    GivePoint(0);
    EXPECT_EQ(Match().GetDeuceData(), Deuce::AD_1);
    EXPECT_EQ(Match().SetNo(), 0);
    GivePoint(0);
    EXPECT_EQ(Match().ArraySet(), (Score{1, 0}));

    // At the cap, a lead of one is enough.
    for (int point = 0; point < 20; ++point) GivePoint(1 - point % 2);
    // The points went to side 1 and side 0 in turn, ten each, so no lead reached two and passing 5
    // did not end the game. The maximum of 11 then makes 11:10 a win.
    EXPECT_EQ(Match().ArrayPoint(), (Score{10, 10}));
    GivePoint(1);
    EXPECT_EQ(Match().ArraySet(), (Score{1, 1}));
    EXPECT_EQ(Match().ArrayPoint(), Score{});
    EXPECT_TRUE(RacketOf(1).IsServe());
    EXPECT_EQ(RacketOf(1).GetServePosType(), Racket::ServePosType::RIGHT);

    SetBots({{.isSteady = true}});
    PlayToResult();
    EXPECT_EQ(Match().SetNo(), 3);
    // Holds the winning side of each game played, so only the first three entries are compared.
    EXPECT_THAT(std::span(Match().ArraySetGetMemberNo()).first(3), testing::ElementsAre(0, 1, 0));
}

TEST_F(MatchModesTest, TwoPeoplePlayAMatchWithAFingerEach) {
    EnterLocal(2, 1);
    SetBots({{.side = 0}, {.side = 1}});
    Until([] { return RacketOf(0).IsGrip() && RacketOf(1).IsGrip(); });
    PlayToResult();

    for (int side : {0, 1}) {
        const auto isReturn = [side](const Umpire::Shot& shot) {
            return shot.side == side && shot.type != ShotType::NONE;
        };
        EXPECT_GE(std::ranges::count_if(umpire->shots, isReturn), 3) << side;
    }
    for (const Umpire::Point& point : umpire->points) EXPECT_EQ(point.winner, point.rightfulWinner);
    EXPECT_EQ(CAC::MFM()->CameraAnchor().LocalPosition(), Vec3(0, 14, 0));
}

// Each racket must judge its own finger, whichever came down first.
TEST_F(MatchModesTest, OneFingerOnAControlDoesNotDecideTheOthersGrip) {
    EnterLocal(2, 1);
    UntilServe();
    // On the 750 by 1334 screen the control's centre is at x 375 and y 667 - 300 = 367, exactly
    // where finger 1 comes down. Finger 0, at height 1000, is on the far racket's half.
    CAC::LM()->RootEffect().AddChild("Control", {0, -300}).Add<TouchArea>(Vec2(100, 100));

    Play("down 0 375 1000\ndown 1 375 367");
    EXPECT_TRUE(RacketOf(1).IsGrip());
    EXPECT_FALSE(RacketOf(0).IsGrip());

    // Where a finger came down is what counts: this one starts at x 200, off the control, and
    // keeps its grip after moving onto it. Lifting finger 0 releases only the far racket.
    Play("up 1\ndown 1 200 367\nmove 1 375 367\nup 0\nwait 0.1");
    EXPECT_TRUE(RacketOf(0).IsGrip());
    EXPECT_FALSE(RacketOf(1).IsGrip());
}

TEST_F(MatchModesTest, AFaultOrLetRepeatsTheServeAndADoubleFaultCostsThePoint) {
    EnterLocal(1, 1);
    GivePoint(0);
    // Each case starts from the state the last one left: a let keeps the first serve, a fault
    // makes it the second, and another let keeps it the second. Side 0's single point has it serve
    // from the left throughout.
    for (const auto& [callOut, isFirstServe] : {std::pair{&MainGameManager::OnServeLet, true},
                                                {&MainGameManager::OnServeFault, false},
                                                {&MainGameManager::OnServeLet, false}}) {
        (Match().*callOut)();
        EXPECT_TRUE(Match().IsWait());
        UntilServe();
        EXPECT_EQ(Shuttle().IsFirstServe(), isFirstServe);
        EXPECT_EQ(RacketOf(0).GetServePosType(), Racket::ServePosType::LEFT);
    }
    // The argument is the side that gains the point, so 1:0 becomes 1:1.
    Match().OnServeDoubleFault(1);
    Until([] { return Match().ArrayPoint() == Score{1, 1}; }, 5);
}

TEST_F(MatchModesTest, AnOnlineRivalPlaysWithItsOwnRacketAndTactics) {
    Choose(Mode::NETWORK);
    GameSaveData::SetSelectArea(5);
    ZedovNetwork::Instance()->myData = {.kindPen = 3};
    ZedovNetwork::Instance()->rivalData = {.kindPen = 12, .color = 1, .tactics = 3};
    Enter();
    EXPECT_EQ(RacketOf(0).SelectNo(), 3);
    EXPECT_EQ(RacketOf(1).SelectNo(), 12);
    EXPECT_EQ(RacketOf(1).ColorNo(), 1);
    EXPECT_EQ(RacketOf(1).cpuAi->GetTactics(), AiTacticsType::TECHNIC);
    // Area 5 belongs to a boss in the single run, but the selected area must not turn an online
    // rival into one.
    EXPECT_FALSE(RacketOf(1).IsBoss());

    Play("bot serve");
    PlayToResult();
    EXPECT_EQ(Match().ArrayPoint()[1], 5);
    EXPECT_EQ(GameSaveData::GetNetworkResult(), 1);
}

TEST_F(MatchModesTest, AStrangeRivalRecordFallsBackToTheDefaults) {
    Choose(Mode::NETWORK);
    // Racket, colour and tactics are each out of range. Wins and losses add up to 0, a total that
    // would be a zero divisor for any win rate.
    ZedovNetwork::Instance()->rivalData = {
        .kindPen = 999, .color = -4, .tactics = 77, .battleWin = 20, .battleLose = -20};
    Enter();
    EXPECT_EQ(RacketOf(1).SelectNo(), 0);
    EXPECT_EQ(RacketOf(1).ColorNo(), 0);
    EXPECT_EQ(RacketOf(1).cpuAi->GetTactics(), AiTacticsType::BALANCE);
    Play("bot play");
    PlayPoint();
}

TEST_F(MatchModesTest, ATournamentMatchIsOneGameToElevenAgainstTheStoredEntrant) {
    Choose(Mode::TOURNAMENT);
    GameSaveData::SetMainGameSetSetting(1);
    GameSaveData::SetCpuStrength(3);
    GameSaveData::SetCpuTactics(AiTacticsType::OFFENSIVE);
    GameSaveData::SetSelectDeskNo(2);
    GameSaveData::SetTournamentPtNo(0);
    GameSaveData::SetTournamentNextCpuNo(1);
    GameSaveData::SetTournamentUserData(0, {.userName = "わたし", .kindPen = 2});
    GameSaveData::SetTournamentUserData(1, {.userName = "あいて", .kindPen = 20});
    Enter();
    EXPECT_EQ(RacketOf(0).SelectNo(), 2);
    EXPECT_EQ(RacketOf(1).SelectNo(), 20);
    EXPECT_EQ(RacketOf(1).cpuAi->GetStrength(), AiStrength::EXPERT);
    EXPECT_EQ(CAC::MFM()->StageNo(), 2);

    Play("bot serve");
    PlayToResult();
    EXPECT_EQ(Match().ArrayPoint()[1], 11);
    EXPECT_EQ(GameSaveData::GetTournamentBattleResult(0, 0), 1);
}

TEST(RivalStrength, FollowsTheRecord) {
    using enum AiStrength;
    // Both the win rate and the number of matches matter. Over 100 matches, 20 wins give COMMON,
    // 25 WEAK, 30 VERY_WEAK and 60 VERY_STRONG. Without a loss, 10 wins are still COMMON, while 40
    // reach EXPERT and 79 MASTER.
    const struct {
        int wins, losses;
        AiStrength strength;
    } cases[] = {{0, 0, COMMON},      {10, 0, COMMON},  {20, 80, COMMON},      {25, 75, WEAK},
                 {30, 70, VERY_WEAK}, {15, 15, STRONG}, {60, 40, VERY_STRONG}, {40, 0, EXPERT},
                 {79, 0, MASTER},     {100, 40, GOD},   {100, 30, GIVE_UP_NOW}};
    for (const auto& c : cases) EXPECT_EQ(StrengthOfRecord(c.wins, c.losses), c.strength) << c.wins << "-" << c.losses;
}

TEST_F(MatchModesTest, AStageThatIsKeptFollowsTheNumberOfPeople) {
    constexpr int FESTIVAL = 7;
    // Returning to one person shows that the part is switched on again after it was switched off.
    for (int people : {1, 2, 1}) {
        Choose(Mode::MULTI, people);
        GameSaveData::SetSelectDeskNo(FESTIVAL);
        Enter();
        EXPECT_EQ(CAC::MFM()->SurfaceAnchor().FindChild("SingleOnly").IsActive(), people == 1) << people;
    }
}

}  // namespace
}  // namespace brisken
