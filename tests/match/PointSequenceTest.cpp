/*
 * Checks what the player sees and hears between two points: the score overlay, the balloons, the
 * game and match point calls, the rule texts, the boss warning and the name plates. Most tests set
 * up a score with Award, which gives a side one point on top of the score passed in, let a set
 * time run and then inspect the nodes. The waits follow the length of the animations, so changing
 * a duration in the match means changing them here.
 */
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "match/Balloon.h"
#include "match/BalloonTextData.h"
#include "match/EffectRuleText.h"
#include "match/MatchTest.h"
#include "match/ScoreDisplay.h"
#include "match/ScoreSprite.h"
#include "online/client/OnlineUserData.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;
using testing::Contains;

using PointSequenceTest = MatchTest;

// As a player reads it, from left to right.
std::string Shown(Ref<ScoreSprite> score) {
    // Works on a copy, because the erasing and sorting below would otherwise change the display's
    // own array.
    auto digits = score->arraySpNum;
    std::erase_if(digits, [](const auto& digit) { return !digit->node.IsActive(); });
    // The array need not be in reading order, so the position on screen decides.
    std::ranges::sort(digits, {}, [](const auto& digit) { return digit->node.LocalPosition().x; });
    std::string number;
    // The last character of a picture's name is its digit, so two names ending in 1 and 0 read as
    // "10".
    for (const auto& digit : digits) number += digit->Picture().back();
    return number;
}

bool IsPlaying(GirlVoice voice) {
    return AudioManager::Instance()->IsVoicePlaying(voice);
}

TEST_F(PointSequenceTest, TheOverlayTurnsTheOldScoreOverAndHandsBack) {
    struct Case {
        // The value before stands for both sides' points. Starting from 9 makes the number grow to
        // two digits, and starting from 0 covers the first point.
        int people, scorer, before;
    };
    for (const Case& point :
         {Case{1, 0, 8}, Case{1, 0, 9}, Case{1, 1, 0}, Case{1, 1, 11}, Case{2, 0, 9}, Case{2, 1, 3}}) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(point.people, point.scorer, point.before)));
        // The last two arguments give three games of 21 points, as the text checked below
        // confirms, so even 11-11 can go on to 12 without ending the game.
        Enter(Mode::MULTI, point.people, 3, 2);
        const auto display = CAC::LM()->scoreDisplay;
        // With two people the score is read from another set of digits than with one, and in both
        // sets the side is the index.
        const auto digits =
            (point.people == 2 ? display->arrayMultiBackPoint : display->arraySinglePoint)[point.scorer];

        Award(point.scorer, {point.before, point.before});
        // The old score stands at 0.2 seconds, the new one at 1.7 while the count is still on, and
        // by 1.9 the digits are gone and the match has control again.
        StepSeconds(0.2f);
        EXPECT_EQ(Shown(digits), std::to_string(point.before));
        EXPECT_TRUE(ShowsText("3ゲーム 21ポイント マッチ"));

        StepSeconds(1.5f);
        EXPECT_EQ(Shown(digits), std::to_string(point.before + 1));
        EXPECT_TRUE(CAC::MGM()->IsPointCnt());

        StepSeconds(0.2f);
        EXPECT_EQ(Shown(digits), "");
        EXPECT_FALSE(CAC::MGM()->IsPointCnt());
    }
}

TEST_F(PointSequenceTest, EachSideSaysALineThatSuitsIt) {
    Enter(Mode::MULTI, 2);
    Award(1, {0, 0});
    StepSeconds(1);
    const auto balloon = CAC::LM()->balloon;
    // The line may be any one of its list, so the test asks for membership. Side 1 scored, so the
    // front player gets a line for a lost point.
    EXPECT_THAT(BalloonTextData::PointLoss, Contains(balloon->arrayText[Balloon::FRONT_PLAYER]->GetText()));
    EXPECT_THAT(BalloonTextData::PointGet, Contains(balloon->arrayText[Balloon::BACK_PLAYER_MULTI]->GetText()));
    EXPECT_FALSE(balloon->arrayRootBalloon[Balloon::BACK_PLAYER_SINGLE].IsActive());

    StepSeconds(0.7f);
    for (Node root : balloon->arrayRootBalloon) EXPECT_FALSE(root.IsActive());
}

TEST_F(PointSequenceTest, WhoHoldsGamePoint) {
    Enter(Mode::MULTI, 1, 3);
    // Writes the points straight into the manager, so no point sequence runs and one match can
    // serve for the whole table. It gives -1 when nobody holds game point.
    const auto holder = [](int p0, int p1) {
        CAC::MGM()->ArrayPoint() = {p0, p1};
        return CAC::LM()->IsFinishGame() ? CAC::LM()->SetPointPlayerNo() : -1;
    };
    // From 4 points on, a lead of one is game point: 4-3 belongs to side 0, 4-4 to nobody. At
    // 10-10 a side is named despite the tie.
    constexpr int CASES[][3] = {{3, 3, -1}, {4, 3, 0},  {0, 4, 1}, {4, 4, -1},
                                {5, 4, 0},  {5, 5, -1}, {8, 9, 1}, {10, 10, 0}};
    for (const auto& [p0, p1, side] : CASES) EXPECT_EQ(holder(p0, p1), side) << p0 << "-" << p1;

    AwardGame(1);
    WaitForServe();
    // The points alone do not decide 10-10: it went to side 0 before, and goes to side 1 once that
    // side has won a game.
    EXPECT_EQ(holder(10, 10), 1);
}

TEST_F(PointSequenceTest, GamePointHoldsTheServeAndIsCalledAloudOnceAGame) {
    Enter(Mode::MULTI, 1, 3);
    // Puts side 0 one game up in a match of three. A game point for side 1 could then only level
    // the match, while one for side 0 could win it.
    AwardGame(0);

    Award(1, {3, 3});
    StepSeconds(2.2f);
    EXPECT_TRUE(CAC::LM()->gamePoint.IsActive());
    EXPECT_TRUE(IsPlaying(GirlVoice::GAME_POINT));
    EXPECT_TRUE(CAC::MGM()->IsWait());

    Award(0, {4, 4});
    StepSeconds(2.2f);
    EXPECT_TRUE(CAC::LM()->matchPoint.IsActive());
    EXPECT_FALSE(CAC::LM()->gamePoint.IsActive());
    // The match point is shown but not spoken, because the voice was already used at 4-3 in the
    // same game.
    EXPECT_FALSE(IsPlaying(GirlVoice::MATCH_POINT));
    StepSeconds(1.2f);
    EXPECT_FALSE(CAC::MGM()->IsWait());
}

TEST_F(PointSequenceTest, EveryCallOutClosesOnceAndRemovesItself) {
    Enter(Mode::MULTI);
    WaitForServe();
    for (int type = 0; type < EffectRuleText::TYPE_NUM; ++type) {
        int closed = 0;
        const Node call = Instantiate("EffectRuleText", CAC::LM()->RootEffect());
        // The callback holds a reference to a counter that lives for one turn of the loop, so the
        // call-out has to close before the turn ends.
        call.Get<EffectRuleText>()->Show(static_cast<EffectRuleText::Type>(type), [&closed] { ++closed; });
        StepSeconds(0.8f);
        EXPECT_EQ(closed, 0) << type;
        StepSeconds(0.7f);
        EXPECT_EQ(closed, 1) << type;
        // A node handle tests false once its object has been destroyed.
        EXPECT_FALSE(call) << type;
    }
}

TEST_F(PointSequenceTest, TheBossWarningIsGoneBeforeTheServe) {
    GameSaveData::SetSelectArea(5);
    Enter(Mode::SINGLE);
    EXPECT_TRUE(Node::Find("EffectBossWarning"));
    WaitForServe();
    EXPECT_FALSE(Node::Find("EffectBossWarning"));
}

TEST_F(PointSequenceTest, AnotherPlayersNameAndTitleCannotBreakTheHud) {
    UserData opponent;
    // The tag must appear as plain characters. Read as markup, it would blow the name up to size
    // 900.
    opponent.userName = "<size=900>たろう";
    opponent.achieve1 = 100000;
    opponent.achieveLink = -3;
    StoreTournament(opponent);
    Enter(Mode::TOURNAMENT);
    EXPECT_TRUE(ShowsText(opponent.userName));
    // Neither 100000 nor -3 is a usable title number, so the default title has to be shown.
    EXPECT_TRUE(ShowsText(OnlineUserData::AchiveList[OnlineUserData::CheckDefaultAchieveWinNum(0)].word));

    Enter(Mode::NETWORK);
    EXPECT_TRUE(ShowsText("対戦相手"));
    // Gives the name plate time to move off, so that the last check can tell whether the next
    // match puts it back at height 0.
    StepSeconds(2);

    Prefs::SetString("PREF_RIVAL_NAME", "<color=#00000000>じろう");
    Enter(Mode::NETWORK);
    EXPECT_TRUE(ShowsText("<color=#00000000>じろう"));
    EXPECT_EQ(CAC::LM()->rootNetworkMove.LocalPosition().y, 0) << "the last match left the plate off screen";
}

}  // namespace
}  // namespace brisken
