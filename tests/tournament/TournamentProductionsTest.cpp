/*
 * Plays the tournament's match start, defeat and victory shows against a timeline in seconds, and
 * checks what is on screen, which taps are taken and how often the finishing callback runs. The
 * tests build a production under an inactive holder node, switch the holder on and then play,
 * since the enabling resets the parts. Steps and taps are given as seconds since the play began,
 * and the fixture's clock turns them into the time still to step. Switching the holder off and on
 * stands for leaving the screen, after which a show must be hidden and ready to be played afresh.
 */
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "data/GameSaveData.h"
#include "driver/ScreenReader.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "frame/effects/ParticleController.h"
#include "frame/widgets/UiSlicedController.h"
#include "menus/MenuTest.h"
#include "tournament/BattleStartProduction.h"
#include "tournament/FireWorksEffect.h"
#include "tournament/FireWorksManager.h"
#include "tournament/LoseProduction.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/VictoryProduction.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

using GameSaveData::TournamentType;

// Counts the productions' finishing calls.
class FinishCounter : public Component {
public:
    // Counted rather than flagged, so that a callback that runs twice fails a test just as one
    // that never runs does.
    int count = 0;
    void Finished() { ++count; }
};

// Each production as the bracket screen builds it, over the title's 2D camera, played as the screen plays it.
class TournamentProductionsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        holder = SceneManager::Instance()->GetSceneObject(SceneType::TITLE).AddChild("Productions");
        counter = holder.Add<FinishCounter>();
        // Built while the screen is off, as the game builds it; the screen's enabling resets every part.
        holder.SetActive(false);
    }
    // The holder hangs under the title's scene node, so it is destroyed before the base class
    // takes the game down.
    void TearDown() override {
        holder.Destroy();
        MenuTest::TearDown();
    }

    Action OnFinish() { return {counter, &FinishCounter::Finished}; }

    // Takes a time on the show's timeline, not a delay: TapAt(1.8f) followed by
    // WaitUntilSecond(2.6f) steps 0.8 s. Times must therefore rise within a test, and clock must
    // be 0 whenever a production is played.
    void TapAt(float seconds) {
        StepSeconds(seconds - clock);
        clock = seconds;
        driver->TapAt({375, 500});
    }
    // Time stepped in other ways, by StepSeconds or a Play script, does not move clock, so mixing
    // them puts later times out by that much.
    void WaitUntilSecond(float seconds) {
        StepSeconds(seconds - clock);
        clock = seconds;
    }
    void Enable() {
        holder.SetActive(true);
        Step();
    }
    // The back key's way out and in again: the holder goes off and on.
    void LeaveAndComeBack() {
        // The frame between the two switches lets the game run once with the holder off, rather
        // than seeing it go off and on within one frame.
        holder.SetActive(false);
        Step();
        holder.SetActive(true);
        Step();
    }

    static float Alpha(const Ref<UiSpriteController>& sprite) { return sprite->GetSprite()->color.a; }
    static bool ShowsTapHint() { return screen_reader::ShowsText("タップでつぎへ"); }

    Node holder;
    Ref<FinishCounter> counter;
    float clock = 0;  // seconds since the production was played, as far as the test has stepped
};

TEST_F(TournamentProductionsTest, TheRoundReadsInFullWidthDigitsAndTheFinalByName) {
    // Round and match number, then the expected text; the third round is the final, whose text
    // leaves the match number out.
    const std::pair<std::pair<int, int>, const char*> rows[] = {
        {{3, 1}, "決勝戦"}, {{1, 2}, "１回戦 第２試合"}, {{2, 1}, "２回戦 第１試合"}, {{1, 4}, "１回戦 第４試合"}};
    // SetData alone fills in the text, so the defeat is never played here; it shows that the
    // production uses the same wording as RoundText.
    const auto defeat = BuildLoseProduction(holder);
    Enable();
    for (const auto& [round, text] : rows) {
        EXPECT_EQ(BattleStartProduction::RoundText(round.first, round.second), text);
        defeat->SetData(round.first, round.second, "x");
        EXPECT_EQ(defeat->battleDataText->GetText(), text);
    }
}

TEST_F(TournamentProductionsTest, TheMatchStartTakesATapAfterTwoSecondsAndEndsBlackSixSecondsLater) {
    const auto production = BuildBattleStartProduction(holder);
    Enable();
    // Read after the enabling and before the play, while the strips are at rest; the slide is
    // measured against these positions.
    const float home[] = {production->userNameBack[0]->node.LocalPosition().x,
                          production->userNameBack[1]->node.LocalPosition().x};
    production->Play(1, 2, "<b>きみ</b>", "あいて", 1, 0, OnFinish());
    clock = 0;
    EXPECT_EQ(production->battleDataText->GetText(), "１回戦 第２試合");
    // Side 1 is the player's here; a name is drawn as written.
    EXPECT_EQ(production->userNameBack[1]->GetSprite()->Picture(), "underlay27");
    EXPECT_EQ(production->userNameBack[0]->GetSprite()->Picture(), "underlay28");
    EXPECT_EQ(production->userNameText[0]->PlainText(), "<b>きみ</b>");

    // Taps are taken from second 2, so this one comes 0.2 s too early. Had it counted, the strips
    // would be fading in by 2.6.
    TapAt(1.8f);
    WaitUntilSecond(2.6f);
    EXPECT_EQ(Alpha(production->userNameBack[0]), 0) << "a tap during the navigator's line is not taken";
    // This tap is taken, and the rest of the show is timed from it, which is why the later times
    // are written as 2.7 plus something.
    TapAt(2.7f);
    WaitUntilSecond(3.5f);
    EXPECT_GT(Alpha(production->userNameBack[0]), 0);
    // Sliding in from the sides.
    EXPECT_LT(production->userNameBack[0]->node.LocalPosition().x, home[0]);
    EXPECT_GT(production->userNameBack[1]->node.LocalPosition().x, home[1]);
    WaitUntilSecond(5);
    EXPECT_EQ(production->userNameBack[0]->node.LocalPosition().x, home[0]);
    EXPECT_EQ(production->userNameBack[1]->node.LocalPosition().x, home[1]);
    // The VS letters have spun three turns and are still up.
    for (const auto& letter : production->vsEffect) {
        // The remainder lies between -180 and 180, so an angle of 359.995 gives -0.005 and passes,
        // as 0 and 1080 do; a plain modulo would leave 359.995.
        EXPECT_NEAR(std::remainder(letter->node.LocalEuler().z, 360.f), 0, 0.01f);
        EXPECT_EQ(letter->particle->ParticleCount(), 1);
    }
    // The end is due six seconds after the tap, at 8.7; the checks at 8.6 and 8.9 close in on it
    // from both sides.
    WaitUntilSecond(2.7f + 5.9f);
    EXPECT_EQ(counter->count, 0);
    WaitUntilSecond(2.7f + 6.2f);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(production->back->node.IsActiveSelf());
    EXPECT_EQ(Alpha(production->fade), 1) << "the black stays for the scene change";

    // The finished show leaves its black up, so it is the next enabling that has to clear it, or
    // the screen would come back dark.
    LeaveAndComeBack();
    EXPECT_EQ(Alpha(production->fade), 0);
}

TEST_F(TournamentProductionsTest, TheMatchStartLeftMidSlideComesBackHiddenWithItsStripsInPlace) {
    const auto production = BuildBattleStartProduction(holder);
    Enable();
    const float home = production->userNameBack[0]->node.LocalPosition().x;
    production->Play(3, 1, "a", "b", 0, 0, {});
    // Taken at 2.2, so at second 3 the strips are still on their way in, and the holder goes off
    // with them out of place.
    TapAt(2.2f);
    WaitUntilSecond(3);
    LeaveAndComeBack();
    EXPECT_FALSE(production->back->node.IsActiveSelf());
    EXPECT_EQ(Alpha(production->userNameBack[0]), 0);
    EXPECT_EQ(production->userNameBack[0]->node.LocalPosition().x, home);
    EXPECT_EQ(production->vsProduction->ParticleCount(), 0);

    // Played again, it needs its own tap and ends without a callback to call.
    clock = 0;
    // The empty action is passed on purpose: the show must reach its end, due at 8.2, without
    // trying to call it.
    production->Play(3, 1, "a", "b", 0, 0, {});
    TapAt(2.2f);
    WaitUntilSecond(9);
    EXPECT_EQ(Alpha(production->fade), 1);
    EXPECT_EQ(production->userNameBack[0]->node.LocalPosition().x, home);
}

TEST_F(TournamentProductionsTest, TheDefeatNeedsItsSetUpAndThreeTapsTheFirstAfterFiveSeconds) {
    const auto production = BuildLoseProduction(holder);
    Enable();
    // Play without SetData must do nothing at all: the panel stays hidden and the callback is not
    // run, even after ten seconds.
    production->Play(0, OnFinish());
    StepSeconds(10);
    EXPECT_FALSE(production->back->node.IsActiveSelf()) << "not set up since the screen was enabled";
    EXPECT_EQ(counter->count, 0);

    production->SetData(1, 3, "ぼく");
    production->Play(1, OnFinish());
    clock = 0;
    // The leading 1 is the delay given to Play; the other terms are times within the show, so a
    // changed delay shifts the whole sum.
    WaitUntilSecond(1 + 0.5f + 0.3f);
    for (const Node& light : production->spotLight) EXPECT_EQ(light.LocalScale().x, 1);
    // The letters drop into place and are held there, whole, through the navigator's talk.
    WaitUntilSecond(1 + 1 + 3);
    for (size_t i = 0; i < production->vsText.size(); ++i) {
        EXPECT_EQ(production->vsTextAnchor[i].LocalPosition().y, 0);
        EXPECT_EQ(production->vsText[i]->particle->ParticleCount(), 1);
        EXPECT_FALSE(production->vsText[i]->particle->IsPlaying());
    }
    // A tap before the regret line has been up a second is not taken, so three more are needed.
    TapAt(5.9f);
    TapAt(8);
    TapAt(9.5f);
    WaitUntilSecond(10.5f);
    EXPECT_EQ(counter->count, 0);
    TapAt(11);
    WaitUntilSecond(11.6f);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(production->back->node.IsActiveSelf());
    for (const auto& letter : production->vsText) EXPECT_EQ(letter->particle->ParticleCount(), 0);
    for (const Node& light : production->spotLight) EXPECT_EQ(light.LocalScale().x, 0);
}

TEST_F(TournamentProductionsTest, TheDefeatLeftMidwayComesBackHiddenAndUnset) {
    const auto production = BuildLoseProduction(holder);
    Enable();
    production->SetData(2, 1, "ぼく");
    production->Play(0, OnFinish());
    // Without a delay the regret line is up by now and waiting for its tap, so the show is left at
    // its first wait.
    WaitUntilSecond(6.5f);
    ASSERT_TRUE(production->navigatorBack->node.IsActiveSelf());
    LeaveAndComeBack();
    EXPECT_FALSE(production->back->node.IsActiveSelf());
    EXPECT_FALSE(production->navigatorBack->node.IsActiveSelf());
    EXPECT_FALSE(production->isActive);
    for (const auto& letter : production->vsText) EXPECT_EQ(letter->particle->ParticleCount(), 0);
    // Leaving has dropped the data as well, so this play, without a new SetData, must show
    // nothing; the eight seconds go well past the point where the navigator appeared before.
    production->Play(0, OnFinish());
    StepSeconds(8);
    EXPECT_FALSE(production->back->node.IsActiveSelf());
}

TEST_F(TournamentProductionsTest, EachWaitForATapShowsTheTapHintUntilThatTap) {
    struct Productions {
        Ref<BattleStartProduction> start;
        Ref<VictoryProduction> victory;
        Ref<LoseProduction> defeat;
    };
    struct Row {
        const char* production;
        // A plain function pointer, so the lambdas below cannot capture; the productions and the
        // callback reach them as arguments.
        void (*play)(const Productions&, Action);
        std::vector<float> waits;  // seconds from the start, then from each tap, until the next tap is taken
    };
    // Each wait is checked on both sides: for the victory's 7 s, no hint at 6.8 and a hint at 7.2.
    // The long look then shows that the hint does not time out. MARGIN also absorbs the single
    // frame stepped after each tap.
    constexpr float MARGIN = 0.2f, LONG_LOOK = 20;
    GameSaveData::SetNowTournamentType(TournamentType::PREFECTURAL_COMPE);
    const Productions productions{BuildBattleStartProduction(holder), BuildVictoryProduction(holder, {}),
                                  BuildLoseProduction(holder)};
    Enable();
    const Row rows[] = {
        {"the match start",
         [](const Productions& built, Action done) { built.start->Play(1, 2, "きみ", "あいて", 0, 0, done); },
         {2}},
        // Without a reward dialog or a review prompt: the congratulation, then the points and the last tap.
        {"the victory", [](const Productions& built, Action done) { built.victory->Play(0, "大会", done); }, {7, 1.5f}},
        // The regret, the encouragement, and the navigator gone.
        {"the defeat",
         [](const Productions& built, Action done) {
             built.defeat->SetData(1, 3, "ぼく");
             built.defeat->Play(0, done);
         },
         {5, 1.5f, 0.5f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.production);
        // One counter serves the three productions, so each row starts it from 0 and expects
        // exactly 1.
        counter->count = 0;
        row.play(productions, OnFinish());
        for (const float wait : row.waits) {
            StepSeconds(wait - MARGIN);
            EXPECT_FALSE(ShowsTapHint()) << "before a tap is taken";
            StepSeconds(2 * MARGIN);
            EXPECT_TRUE(ShowsTapHint());
            StepSeconds(LONG_LOOK);
            EXPECT_TRUE(ShowsTapHint()) << "for as long as it waits";
            driver->TapAt({375, 500});
            Step();
            EXPECT_FALSE(ShowsTapHint()) << "at the tap";
        }
        // Long enough for the slowest ending, the match start's, which runs six seconds past its
        // tap.
        StepSeconds(7);
        EXPECT_EQ(counter->count, 1) << "a tap more or less than it takes";
        EXPECT_FALSE(ShowsTapHint());

        // Left while it waits, it comes back without the hint.
        row.play(productions, OnFinish());
        StepSeconds(row.waits.front() + MARGIN);
        EXPECT_TRUE(ShowsTapHint());
        LeaveAndComeBack();
        EXPECT_FALSE(ShowsTapHint());
    }
}

// Launches in `seconds` and the types launched, counted frame by frame.
struct Launches {
    int count = 0;
    std::set<int> types;
};

TEST_F(TournamentProductionsTest, EachLevelLaunchesItsOwnFireworksAtItsOwnRate) {
    struct Row {
        TournamentType level;
        int perTenSeconds;
        // Compared as a whole set: a type from another level fails the row, and so does one of the
        // level's own that never turns up in the ten seconds.
        std::set<int> types;
    };
    const Row rows[] = {{TournamentType::PREFECTURAL_COMPE, 5, {0}},
                        {TournamentType::REGIONAL_COMPE, 10, {0, 1, 2}},
                        {TournamentType::NATIONAL_COMPE, 10, {0, 1, 2, 3}}};
    const auto production = BuildVictoryProduction(holder, {});
    Enable();
    const Ref<FireWorksManager> fireworks = production->fireWorksManager;
    for (const Row& row : rows) {
        GameSaveData::SetNowTournamentType(row.level);
        // The rows share one manager and newest starts empty in each, so an effect still listed
        // from the row before would count as a launch on the first frame.
        fireworks->Clear();
        production->SettingCreateFireworksType();
        fireworks->IsPlay(true);
        Launches seen;
        Ref<FireWorksEffect> newest;
        // 600 frames are ten seconds at 60 frames a second, the span that perTenSeconds is given
        // for.
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            // A launch is recognised by a new effect at the back of the list, so looking in each
            // frame matters: two launches between looks would count as one. The type is read in
            // the same frame, before a later launch can replace it.
            if (!fireworks->createEffectList.empty() && fireworks->createEffectList.back() != newest) {
                newest = fireworks->createEffectList.back();
                ++seen.count;
                seen.types.insert(fireworks->createFirworksType);
            }
        }
        fireworks->IsPlay(false);
        // One launch either way is allowed, so the prefecture may have 4 to 6 and the other levels
        // 9 to 11.
        EXPECT_NEAR(seen.count, row.perTenSeconds, 1) << static_cast<int>(row.level);
        EXPECT_EQ(seen.types, row.types) << static_cast<int>(row.level);
        std::printf("level %d: %d launches in 10 s, %zu types\n", static_cast<int>(row.level), seen.count,
                    seen.types.size());
    }
}

TEST_F(TournamentProductionsTest, TheVictoryWaitsForTheNavigatorThenTheLastTapClosesItAll) {
    GameSaveData::SetNowTournamentType(TournamentType::REGIONAL_COMPE);
    const auto production = BuildVictoryProduction(holder, {});
    Enable();
    production->Play(1, "大会", OnFinish());
    WaitUntilSecond(1 + 1.5f + 0.8f);
    EXPECT_TRUE(production->fireWorksManager->IsPlay());
    // The title is held by its simulate action.
    WaitUntilSecond(1 + 1.5f + 2);
    const Ref<ParticleSystem> title = production->victoryEffect->particle;
    EXPECT_EQ(title->ParticleCount(), 1);
    EXPECT_FALSE(title->IsPlaying());

    // Not before the congratulation has been up 2.5 s: 1 + 1.5 + 3 + 2.5 s.
    TapAt(7.8f);
    // Two seconds after the early tap, time enough for the navigator to have gone had it been
    // taken.
    WaitUntilSecond(9.8f);
    EXPECT_EQ(counter->count, 0);
    EXPECT_TRUE(production->navigatorBack->node.IsActiveSelf()) << "the early tap was taken";
    TapAt(8.2f + 1.8f);
    // Without a reward dialog or a review prompt, on to the points and the last tap.
    WaitUntilSecond(12);
    EXPECT_FALSE(production->navigatorBack->node.IsActiveSelf());
    EXPECT_EQ(counter->count, 0);
    EXPECT_TRUE(production->fireWorksManagerFade->node.IsActiveSelf());
    TapAt(12.5f);
    WaitUntilSecond(13.2f);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(production->fireWorksManagerFade->node.IsActiveSelf());
    EXPECT_FALSE(production->fireWorksManager->IsPlay());
    EXPECT_EQ(title->ParticleCount(), 0) << "the closing play lets the title go";
}

// The review prompt's store link takes the player out of the game and back: the show still waits for its last tap,
// and that tap closes it.
TEST_F(TournamentProductionsTest, AfterTheStoreLinkAndAPauseTheLastTapStillClosesTheVictory) {
    Prefs::SetInt("PREF_LINE_FRIEND_REGISTER", 1);
    Prefs::SetInt("SAVE_REVIEW_COUNT0", 2);  // the next opportunity is the review's
    GameSaveData::SetNowTournamentType(TournamentType::REGIONAL_COMPE);
    const auto production = BuildVictoryProduction(holder, {});
    Enable();
    production->Play(1, "大会", OnFinish());
    // The same tap as in the test above, taken since second 8; here it leads to the review prompt
    // instead of straight to the points.
    TapAt(10);
    WaitUntilSecond(13);
    ASSERT_TRUE(screen_reader::ShowsText("今すぐ評価"));
    Play("tap \"今すぐ評価\"\npause\nwait 2");
    EXPECT_EQ(Prefs::GetInt("SAVE_REVIEW_FLG0"), 1);
    EXPECT_EQ(counter->count, 0);
    EXPECT_TRUE(production->fireWorksManagerFade->node.IsActiveSelf());
    // Sent through the driver, not the fixture's TapAt, because the script above has let time pass
    // that clock knows nothing of.
    driver->TapAt({375, 500});
    StepSeconds(1);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(production->fireWorksManagerFade->node.IsActiveSelf());
}

TEST_F(TournamentProductionsTest, TheVictoryLeftMidwayComesBackHidden) {
    GameSaveData::SetNowTournamentType(TournamentType::NATIONAL_COMPE);
    const auto production = BuildVictoryProduction(holder, {});
    Enable();
    production->Play(0, "大会", OnFinish());
    // The navigator is up by now, but her tap is taken only from second 7, so the show is left
    // before it has had one.
    WaitUntilSecond(6);
    ASSERT_TRUE(production->fireWorksManagerFade->node.IsActiveSelf());
    LeaveAndComeBack();
    EXPECT_FALSE(production->fireWorksManagerFade->node.IsActiveSelf());
    EXPECT_FALSE(production->navigatorBack->node.IsActiveSelf());
    EXPECT_FALSE(production->fireWorksManager->IsPlay());
    // Fireworks already in the air have to go as well, not just the launching of new ones, or they
    // would still be there on the next visit.
    EXPECT_TRUE(production->fireWorksManager->createEffectList.empty());
    EXPECT_EQ(production->victoryEffect->particle->ParticleCount(), 0);
}

}  // namespace
}  // namespace brisken
