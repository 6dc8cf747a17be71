/*
 * Plays single-mode runs across areas: winning, losing, boss rules, suspending, resuming and the
 * video that buys a retry. To save time GiveMatch lifts the score to one point short and gives the
 * last, after which the game moves on by itself. Payment is measured against the points held
 * before the test. The amounts expected throughout come to 30 for each area played in the run, the
 * lost one included.
 */
#include "frame/AudioManager.h"
#include "frame/SoundManager.h"
#include "match/EffectAreaNum.h"
#include "match/LayoutManager.h"
#include "match/PauseManager.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"
#include "rally/RallyTest.h"
#include "rally/SuspendRecord.h"
#include "rally/field/DeskScript.h"

namespace brisken {
namespace {

class SingleRunTest : public RallyTest {
protected:
    // With a game point of 5 it sets that side to 4 and lets the given point make the fifth. The
    // other side's score stays as it is.
    void GiveMatch(int side) {
        const int points = GameSaveData::GetGamePoint();
        UntilServe();
        Match().ArrayPoint()[side] = points - 1;
        GivePoint(side);
    }

    void UntilResult() {
        Until([] { return CAC::LM()->IsShowResult(); });
    }
    // Waits for the exact total for up to 20 seconds, as it need not be there when the result
    // appears. The retry count must be back at zero by then.
    void ExpectPaid(int points) {
        UntilResult();
        Until([this, points] { return GameSaveData::GetHavePoint() == heldBefore + points; }, 20);
        EXPECT_EQ(GameSaveData::GetVideoContinue(), 0);
    }

    void SetUp() override {
        // Must come first, as the points are read from the save data of the game that it sets up.
        RallyTest::SetUp();
        heldBefore = GameSaveData::GetHavePoint();
    }

    int heldBefore = 0;
};

TEST_F(SingleRunTest, WinningAreaOneAndLosingAreaTwoPaysSixty) {
    EnterArea(1);
    Play("bot play");
    Until([] { return Match().SingleAreaNum() == 2; }, 300);
    EXPECT_EQ(Match().ArrayPoint(), Score{});
    EXPECT_EQ(RacketOf(1).SelectNo(), 1);

    Play("bot serve\nuntil text \"リトライしますか\" 300\ntap \"いいえ\"");
    ExpectPaid(60);
    EXPECT_EQ(GameSaveData::GetHighestReachingArea(), 2);
}

TEST_F(SingleRunTest, EveryFifthAreaIsABossWithItsOwnCourtAndRules) {
    EnterArea(9);
    // Winning area 9 leads into area 10, so the boss's set-up is reached as in a real run.
    GiveMatch(0);
    UntilServe();
    EXPECT_TRUE(RacketOf(1).IsBoss());
    EXPECT_EQ(RacketOf(1).SelectNo(), 54);
    EXPECT_EQ(CAC::MFM()->StageNo(), 1);
    EXPECT_EQ(CAC::MFM()->NetNo(), 1);
    EXPECT_TRUE(AudioManager::Instance()->IsBgmPlaying(Bgm::BOSS));
    const Ref<SoundManager> soundPanel = PauseManager::Instance()->rootPause.GetInChildren<SoundManager>(true);
    EXPECT_TRUE(soundPanel->isBossMatch()) << "sound switched back on in the pause brings the boss's music";

    SetBots({{.isSteady = true}});
    // Really played out, not given, so that the score of 11 shows the boss match's own length.
    Until([] { return Match().CheckGameSettlement() >= 0; }, 900);
    EXPECT_EQ(Match().ArrayPoint()[0], 11);

    Until([] { return Match().SingleAreaNum() == 11 && !Match().IsWait(); });
    EXPECT_FALSE(RacketOf(1).IsBoss());
    EXPECT_EQ(CAC::MFM()->StageNo(), 0);
    EXPECT_EQ(CAC::MFM()->NetNo(), 0);
    EXPECT_EQ(GameSaveData::GetGamePoint(), 5);
    // Areas 9, 10 and 11 at 30 each.
    EXPECT_EQ(GameSaveData::GetSingleAreaPoint(), 90);
    Until([] { return AudioManager::Instance()->IsBgmPlaying(Bgm::MAIN_GAME); }, 3);
    EXPECT_FALSE(soundPanel->isBossMatch());
}

TEST_F(SingleRunTest, ASuspendedMatchGoesOnAfterARestart) {
    Choose(Mode::SINGLE);
    GameSaveData::SetSelectRacketNo(2, GameSaveData::RACKET_COLOR_TYPE::COLOR_0);
    EnterArea(6);
    GiveMatch(0);
    // Side 0 takes three of these and side 1 two, with the last going to side 0, which therefore
    // serves next. Its 3 points are odd, so after the restart it stands on the left.
    for (int side : {1, 0, 1, 0, 0}) GivePoint(side);
    UntilServe();
    // Displaced so that the record has something to name: object 1 is stored as "1" and is missing
    // after the restart, while object 0 remains.
    CAC::MFM()->Desk()->arrayAreaObj.at(1).SetLocalPosition({4, 1, 0});
    Play("tap ClickPause\ntap ClickInterruptionButton\ntap \"はい\"\nuntil scene TITLE");
    // Begins with area 7 and the score 3-2, and ends with racket 2 in colour 0.
    EXPECT_EQ(GameSaveData::GetSuspendData(), "7,3,2,0,0,2,0");
    EXPECT_EQ(GameSaveData::GetSuspendAreaObj(), "1");

    Restart();
    // Changes the stored choice, so that racket 2 in the resumed match can have come only from the
    // record.
    GameSaveData::SetSelectRacketNo(0, GameSaveData::RACKET_COLOR_TYPE::COLOR_0);
    Prefs::SetInt("DEFINE_FIRST_HELP_TITLE", 1);
    Play("dismiss\ntap ClickSingleButton\nuntil text \"再開しますか\"\ntap \"はい\"\nuntil scene MAIN_GAME");
    EXPECT_FALSE(FindByType<EffectAreaNum>()) << "a resumed match has no intro";
    EXPECT_EQ(Match().SingleAreaNum(), 7);
    EXPECT_EQ(Match().ArrayPoint(), (Score{3, 2}));
    EXPECT_EQ(RacketOf(0).SelectNo(), 2);
    EXPECT_EQ(RacketOf(0).GetServePosType(), Racket::ServePosType::LEFT);
    EXPECT_EQ(GameSaveData::GetSingleAreaPoint(), 60);
    EXPECT_EQ(GameSaveData::GetSuspendData(), "");
    EXPECT_TRUE(CAC::MFM()->Desk()->arrayAreaObj[0]);
    EXPECT_FALSE(CAC::MFM()->Desk()->arrayAreaObj[1]);
}

TEST_F(SingleRunTest, ADamagedSuspendRecordStartsANewRun) {
    // Besides short or unreadable records, these hold an area 0, a negative score, racket 62,
    // colour 3 and a racket without its colour. The last two are matches already decided: 5 points
    // in area 7, and 11 in area 10, which is a boss's.
    for (const char* damaged : {"7,3,2", "x,3,2,0,0", "0,3,2,0,0", "7,-1,2,0,0", "7,3,2,0,?", "7,3,2,0,0,62,0",
                                "7,3,2,0,0,1,3", "7,3,2,0,0,12", "7,5,0,0,0,1,0", "10,0,11,0,0,1,0"}) {
        EXPECT_FALSE(SuspendRecord::Parse(damaged)) << damaged;
    }
    // Five fields are enough: the racket and its colour may be absent together, and the racket is
    // then left empty.
    const auto shortRecord = SuspendRecord::Parse("7,3,2,12,1");
    ASSERT_TRUE(shortRecord);
    EXPECT_EQ(shortRecord->points, (Score{3, 2}));
    EXPECT_FALSE(shortRecord->racket);

    GameSaveData::SetSuspendData("7,three");
    // Left over from an earlier run; the new run must replace it with the 30 of its first area,
    // not add to it.
    GameSaveData::SetSingleAreaPoint(210);
    EnterArea(1);
    EXPECT_EQ(Match().SingleAreaNum(), 1);
    EXPECT_EQ(GameSaveData::GetSingleAreaPoint(), 30);
    EXPECT_EQ(GameSaveData::GetSuspendData(), "");
}

TEST_F(SingleRunTest, AVideoBuysOneRetryOfTheLostArea) {
    EnterArea(2);
    GiveMatch(0);
    GiveMatch(1);
    Play("tap \"はい\"");
    UntilServe();
    EXPECT_EQ(Match().SingleAreaNum(), 3);
    EXPECT_EQ(Match().ArrayPoint(), Score{});

    // The second loss goes to the result without another question. The retried area is not paid
    // twice: areas 2 and 3 make 60.
    GiveMatch(1);
    ExpectPaid(60);
}

TEST_F(SingleRunTest, ASkippedVideoLeadsToTheResult) {
    EnterArea(1);
    GiveMatch(1);
    // Skipping forfeits the retry, so just the lost area is paid.
    Play("tap \"はい\"\ntap ClickSkip");
    ExpectPaid(30);
}

TEST_F(SingleRunTest, AVideoThatHasLapsedLeadsToTheResult) {
    EnterArea(1);
    GiveMatch(1);
    Play("until text \"リトライしますか\"");
    // Done between the question and the answer, so the offer is already on screen when both videos
    // become unready.
    Platform::Ads().videoA.condition = Platform::Ads().videoB.condition = AdNetwork::Condition::Unready;
    Play("tap \"はい\"");
    ExpectPaid(30);
}

}  // namespace
}  // namespace brisken
