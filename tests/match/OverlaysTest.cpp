/*
 * Exercises what appears around the play of a match: the points popup, the dialog that pays for
 * videos, the navigator with her balloon, the toss hint and the crowd. Each test starts inside a
 * match with no points, acts through keys, taps or direct calls, then steps the clock and reads
 * positions, alpha, texts, sounds or the balance. Much of this depends on time, so the waits are
 * chosen to fall just before or after a change, and the frame loops count 60 steps to a second.
 */
#include <set>

#include "devtools/DebugManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "frame/widgets/UiButtonController.h"
#include "match/AudienceManager.h"
#include "match/CharacterManager.h"
#include "match/ControlHintManager.h"
#include "match/MatchTest.h"
#include "match/PointGetManager.h"
#include "match/PointGetProduction.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;
using Face = CharacterManager::FaceType;

// Inside a match, where no menu shows overlays of its own.
class OverlaysTest : public MatchTest {
protected:
    // The base goes first: it sets the points to 0, so the sums below are whole balances and not
    // gains.
    void SetUp() override {
        MatchTest::SetUp();
        Enter(Mode::SINGLE);
    }
};

// The popup counts as shown when its anchor stands at x = 0. The refused press is tried first,
// while no preview has moved the anchor yet.
TEST_F(OverlaysTest, ThePopupsPreviewKeyWorksOnlyForDevelopers) {
    for (const bool isDebug : {false, true}) {
        DebugManager::Instance()->SetDebug(isDebug);
        Input::Get().KeyDown(Key{'S'});
        Input::Get().KeyUp(Key{'S'});
        StepSeconds(1.5f);
        EXPECT_EQ(PointGetProduction::Instance()->pointAnchor.LocalPosition().x == 0, isDebug);
    }
}

// The second Play() comes 0.5 s after the first and replaces it. Nothing has been called 0.9 s
// later, by when the first callback would have been due, and "b" follows within 1.1 s of its own
// start. The balance is 2500 and not 2600, because the first call did not ask to pay.
TEST_F(OverlaysTest, ThePopupPaysOnlyWhenAskedAndCallsBackOnlyItsLatestCaller) {
    const auto popup = PointGetProduction::Instance();
    std::string calls;
    popup->Play(100, false, [&] { calls += "a"; });
    StepSeconds(0.5f);
    popup->Play(
        2500, true, [&] { calls += "b"; }, -100);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2500);
    StepSeconds(0.9f);
    EXPECT_EQ(calls, "");
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(popup->pointAnchor.LocalPosition(), Vec3(0, -100, 0));
    EXPECT_TRUE(ShowsText("2500P"));
    StepSeconds(2);
    EXPECT_FALSE(ShowsText("2500P"));

    // The 7 points are paid at once and stay paid, but entering another match drops the callback.
    popup->Play(7, true, [&] { calls += "c"; });
    Enter(Mode::SINGLE);
    StepSeconds(2);
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2507);
}

TEST_F(OverlaysTest, ThePointsDialogPaysForAWholeVideoAndThenCoolsDown) {
    driver->WaitUntil([] { return AdManager::Instance()->IsCanPlayVideoAds(); });
    const auto dialog = PointGetManager::Instance();
    dialog->OpenDialog();
    // A skipped video pays nothing.
    Play("tap ClickMovieAdButton\ntap ClickSkip\nwait 1");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);

    driver->WaitUntil([] { return AdManager::Instance()->IsCanPlayVideoAds(); });
    Play("tap ClickMovieAdButton\nwait 8");
    EXPECT_EQ(dialog->mHavePointText->GetText(), "100P");
    EXPECT_FLOAT_EQ(dialog->videoAdButton->ColorA(), 0.6f);

    // This tap falls into the cool-down, marked by the alpha of 0.6, and must not pay: the balance
    // is still 100 when the button is back at full alpha.
    Play("tap ClickMovieAdButton\nwait 62");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 100);
    EXPECT_FLOAT_EQ(dialog->videoAdButton->ColorA(), 1);
    Play("tap DialogContract\ntap ClickPause");
}

TEST_F(OverlaysTest, TheNavigatorBlinksOnlyWithHerPlainFaceAndFadesOutWithHerBalloon) {
    const auto navigator = CharacterManager::Instance();
    // Steps for up to 20 seconds and stops at the first frame with the blink picture. A result of
    // false therefore means that the whole 20 seconds have passed.
    const auto blinks = [&] {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            Step();
            if (navigator->faceSprite->Picture() == "cady00_face_02") return true;
        }
        return false;
    };
    navigator->Show(CharacterManager::GIRL, {500, 400, 0});
    EXPECT_TRUE(blinks());
    navigator->Show(CharacterManager::GIRL, {500, 400, 0}, Face::SP_3, 1, true);
    EXPECT_FALSE(navigator->foggyEffect.IsActive());
    EXPECT_FALSE(blinks());
    // Off right after Show() and on by now: the effect comes in during the 20 seconds that
    // blinks() has just stepped through, so the order of these checks matters.
    EXPECT_TRUE(navigator->foggyEffect.IsActive());
    EXPECT_FALSE(navigator->girlHandSprite[0]->node.IsActive());

    navigator->ShowWord("ひとつめ", 0.2f);
    navigator->ShowWord("ふたつめ", 1);
    // At 0.5 s neither text shows, as the second call has cancelled the one due at 0.2 s; both end
    // in the same two characters, so one check covers them. At 1.4 s the second text is up and she
    // is still opaque. The fade starts at 1.5 s and takes 0.5 s, so at 2.1 s she and the balloon
    // are gone.
    navigator->Hide(1.5f, true, 0.5f);
    StepSeconds(0.5f);
    EXPECT_FALSE(ShowsText("つめ"));
    StepSeconds(0.9f);
    EXPECT_TRUE(ShowsText("ふたつめ"));
    EXPECT_EQ(navigator->caddieSprite->GetAlpha(), 1);
    StepSeconds(0.7f);
    EXPECT_FALSE(navigator->caddieSprite->node.IsActive());
    EXPECT_FALSE(navigator->wordObj->node.IsActiveSelf());
}

TEST_F(OverlaysTest, HerBalloonHoldsItsTextAndStaysBesideHer) {
    const auto navigator = CharacterManager::Instance();
    navigator->Show(CharacterManager::GIRL, {550, 400, 0});
    for (const char* words : {"よし", "ラケットを操作して、\nシャトルをタイミング良く\n打ち返しましょう"}) {
        navigator->ShowWord(words);
        StepSeconds(0.5f);
        const Bounds balloon = navigator->wordObj->WorldBounds(), text = navigator->wordText->WorldBounds();
        // The right edge stays 160 to the left of her, at 390, for one word as for three lines, so
        // a wider balloon has to spread away from her.
        EXPECT_NEAR(balloon.Max().x, 550 - 160, 1);
        EXPECT_NEAR(text.center.x, balloon.center.x, 1);
        EXPECT_NEAR(text.center.y, balloon.center.y, 1);
        EXPECT_LT(text.size.x, balloon.size.x);
        EXPECT_LT(text.size.y, balloon.size.y);
    }
}

TEST_F(OverlaysTest, TheTossHintRepeatsUntilTheFirstTouch) {
    const auto finger = CAC::LM()->controlHintManager->singleFinger;
    StepSeconds(4.5f);
    EXPECT_EQ(finger->GetAlpha(), 1);

    Play("tap 375 150\nwait 0.8");
    // Looks at every frame for 4 seconds, because the hint repeats and a single look could fall
    // between two showings.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        ASSERT_EQ(finger->GetAlpha(), 0);
        Step();
    }
}

TEST_F(OverlaysTest, NoSpectatorSharesARowWithTheirDouble) {
    const auto crowd = AudienceManager::Instance();
    for (const bool swimsuit : {false, true}) {
        crowd->SetSwimsuit(swimsuit);
        for (Node row : crowd->AudienceObj) {
            // A new set for each row: a picture may return in another row, but a second one in the
            // same row makes emplace() report false.
            std::set<std::string> pictures;
            for (Node figure : row.Children()) EXPECT_TRUE(pictures.emplace(figure.Get<Sprite>()->Picture()).second);
        }
    }
}

TEST_F(OverlaysTest, TheCrowdJumpsFromItsSeatsAndCheersOncePerLevel) {
    using enum AudienceManager::AnimType;
    const auto crowd = AudienceManager::Instance();
    const Node figure = crowd->AudienceObj.at(0).Child(0);
    // Returns the greatest height the figure reaches within 60 steps, measured from 0.
    const auto highestJump = [&] {
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            highest = std::max(highest, figure.LocalPosition().y);
        }
        return highest;
    };
    crowd->ChangePeopleAnim(VERY_EXCITE);
    Step(2);
    EXPECT_THAT(screen_reader::PlayingSounds(), testing::IsSupersetOf({"CHEER_JOY", "CHEER_PAFUPAFU"}));
    EXPECT_GT(highestJump(), 0.15f);

    // Gives the first cheer time to end, so that a CHEER_JOY heard afterwards could only come from
    // the second call. Asking for the level the crowd already has must not start it again.
    StepSeconds(10);
    crowd->ChangePeopleAnim(VERY_EXCITE);
    Step(2);
    EXPECT_THAT(screen_reader::PlayingSounds(), testing::Not(testing::Contains("CHEER_JOY")));
    crowd->ChangePeopleAnim(NORMAL);
    EXPECT_LE(highestJump(), 0.08f);
}

}  // namespace
}  // namespace brisken
