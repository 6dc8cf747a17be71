/*
 * Drives the gacha screen through taps, the back key and direct calls, and checks that points,
 * racket ownership and the screen's state change together or not at all. A test enters from the
 * title with a chosen balance, takes a snapshot of the holdings where a refusal must leave them
 * untouched, and steps past the fade into the show. No racket is swung here: the tests call Shot()
 * and HitCapsule() themselves to move a show along to its result.
 */
#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Sprite.h"
#include "frame/DM.h"
#include "frame/StateBaseClass.h"
#include "gacha/GachaFade.h"
#include "gacha/GachaTitle.h"
#include "gacha/Scene_Gacha.h"
#include "promotion/ScreenShotManager.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using State = Scene_Gacha::STATE_TYPE;
using Color = GameSaveData::RACKET_COLOR_TYPE;

// Every pool racket's ownership in every colour, and the held points.
struct Holdings {
    int points = 0;
    // One flag per racket and colour, in the order Now() visits them: the pool's racket at index i
    // fills entries 3i to 3i + 2. Snapshots compare entry by entry, so both must walk the pool in
    // the same order.
    std::vector<bool> owned;
    bool operator==(const Holdings&) const = default;

    static Holdings Now() {
        Holdings now{GameSaveData::GetHavePoint(), {}};
        for (const int no : Scene_Gacha::GachaPool())
            for (const int color : {0, 1, 2})
                now.owned.push_back(GameSaveData::IsUnlockRacket(no, static_cast<Color>(color)));
        return now;
    }
};

class Scene_GachaTest : public GameTest {
protected:
    void BeforeStart() override { Prefs::SetInt("DEFINE_FIRST_HELP_TITLE", 1); }

    // The login bonus has been paid by then.
    void Enter(int points) {
        Play("dismiss\ntap ClickGachaButton\nuntil scene GACHA");
        GameSaveData::SetHavePoint(points);
        scene = FindByType<Scene_Gacha>();
        ASSERT_TRUE(scene);
        // Waits for the start panel, so that a caller can tap its buttons straight away.
        driver->WaitUntil([this] { return scene->title->active.IsActive(); });
    }

    // The draw's fade and hold are over, and the show has begun.
    void UntilShow() { StepSeconds(Scene_Gacha::FADE_TIME + Scene_Gacha::FADE_HOLD + 0.1f); }

    static bool ShowsButton(std::string_view name) { return screen_reader::FindButton(name).has_value(); }

    Ref<Scene_Gacha> scene;
};

// Each price is tried one point short and exactly met: 499 and 500 for one draw, 2199 and 2200 for
// five. The exact price must leave 0. All four cases run in the same game, so each one has to end
// back at the title, where the next Enter() begins.
TEST_F(Scene_GachaTest, APressThatCannotBePaidTakesNothing) {
    struct Case {
        const char* button;
        int points;
        bool pays;
    };
    for (const Case& press : {Case{"ClickStart", 499, false}, Case{"ClickStart5Gacha", 2199, false},
                              Case{"ClickStart", 500, true}, Case{"ClickStart5Gacha", 2200, true}}) {
        SCOPED_TRACE(fmt::format("{} with {}P", press.button, press.points));
        Enter(press.points);
        const Holdings before = Holdings::Now();
        driver->Tap(press.button);
        if (press.pays) {
            EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
            EXPECT_EQ(scene->StateType, State::GAME);
            // Asked before the show begins: the press itself stores the prize, not the reveal.
            EXPECT_TRUE(GameSaveData::IsUnlockRacket(scene->GetRacketDataNum, scene->GetRacketDataColor));
            // The flags differ only if the draw gave a racket and colour not owned before.
            EXPECT_NE(Holdings::Now().owned, before.owned) << "the prize is saved with the price";
            // Leaving is refused until the reveal has ended; here the test leaves by itself.
            UntilShow();
            scene->HitCapsule(1, 1);
            scene->isCanReturn = true;
        } else {
            EXPECT_EQ(Holdings::Now(), before);
            EXPECT_EQ(scene->StateType, State::TITLE);
            driver->WaitForText("ポイントが足りません");
            // The answer leads on to a panel that shows the held points. It is closed again before
            // the back key is sent, so that the key reaches the scene itself.
            Play("tap \"はい\"");
            driver->WaitForText("所持ポイント");
            EXPECT_EQ(Holdings::Now(), before);
            Play("tap \"とじる\"\nwait 1");
        }
        driver->Back();
        driver->WaitForScene("TITLE");
    }
}

// Calls the four starts directly, with no PayAndDraw() before them. 5000 points would cover either
// price, so the refusal comes from the missing payment and not from a low balance.
TEST_F(Scene_GachaTest, AStartWithoutItsPriceGivesNothing) {
    Enter(5000);
    const Holdings before = Holdings::Now();
    // The list deduces one pointer-to-member type, which works because the four starts share a
    // signature.
    for (const auto start :
         {&Scene_Gacha::ToGame, &Scene_Gacha::ToGameFive, &Scene_Gacha::ToRetry, &Scene_Gacha::ToRetryFive}) {
        ((*scene).*start)();
        EXPECT_EQ(scene->StateType, State::TITLE);
        EXPECT_EQ(Holdings::Now(), before);
    }
}

// Writes text over the stored number, past SetHavePoint(). Both ways of paying, the direct call
// and the button, must then refuse just as they do for a balance of 0.
TEST_F(Scene_GachaTest, ADamagedBalanceReadsAsNoPoints) {
    Enter(0);
    Prefs::SetString("HAVE_POINT", "lots");
    const Holdings before = Holdings::Now();
    EXPECT_EQ(before.points, 0);
    EXPECT_FALSE(scene->PayAndDraw(false));
    driver->Tap("ClickStart");
    driver->WaitForText("ポイントが足りません");
    EXPECT_EQ(Holdings::Now(), before);
}

// One draw takes 5000 down to 4500, and that figure must survive a second press, a direct payment
// and the back key in three phases: during the fade, during the show and after the hit.
TEST_F(Scene_GachaTest, OnePressPaysForOneDrawAndTheBackKeyWaitsForItsEnd) {
    Enter(5000);
    // The button's place is noted before the first tap, so that the second press can go to the
    // same spot without finding the button by name again.
    const auto start = screen_reader::FindButton("ClickStart");
    ASSERT_TRUE(start);
    driver->Tap("ClickStart");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 4500);
    driver->TapAt(start->center);
    Step(10);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 4500) << "the second press is refused";
    // Asks for five draws at 2200, which 4500 could pay, so only the draw under way can be the
    // reason to refuse.
    EXPECT_FALSE(scene->PayAndDraw(true)) << "a draw is starting";
    EXPECT_EQ(GameSaveData::GetHavePoint(), 4500);

    driver->Back();
    EXPECT_TRUE(scene->fade->IsBlocking());
    UntilShow();
    EXPECT_FALSE(scene->fade->IsBlocking()) << "no finger could grip the racket";
    EXPECT_FALSE(scene->title->active.IsActive());
    driver->Back();
    StepSeconds(1);
    // A second after the key, the fade's image is still off and the state is still GAME: the press
    // has not begun to leave.
    EXPECT_FALSE(scene->fade->image->IsEnabled());
    EXPECT_EQ(scene->StateType, State::GAME);
    EXPECT_FALSE(scene->skipBtn.IsActive()) << "no skip before the hit";

    scene->Shot({0, 0, 5});
    StepSeconds(Scene_Gacha::SKIP_SLIDE_TIME);
    EXPECT_TRUE(ShowsButton("ClickSkipBtn"));
    scene->HitCapsule(1, 1);
    EXPECT_EQ(scene->StateType, State::RESULT);
    // The state is already RESULT, yet the key is still refused. The state alone does not permit
    // leaving, which is why other tests set isCanReturn by hand.
    driver->Back();
    StepSeconds(2);
    EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::GACHA));
    EXPECT_EQ(GameSaveData::GetHavePoint(), 4500);
}

// 5000 points cover the three draws made here: 2200 leaves 2800, the single retry at 500 leaves
// 2300, and the last five at 2200 leave 100. A smaller start would make a later PayAndDraw() fail.
TEST_F(Scene_GachaTest, ASkipDuringTheFlightEndsTheShowAtOnce) {
    Enter(5000);
    driver->Tap("ClickStart5Gacha");
    EXPECT_TRUE(scene->isFive);
    UntilShow();
    scene->Shot({0, 0, 5});
    driver->Tap("ClickSkipBtn");
    EXPECT_EQ(scene->StateType, State::RESULT);
    EXPECT_FALSE(scene->isEnableSkipBtn);
    EXPECT_EQ(Time::Scale(), 1);
    StepSeconds(Scene_Gacha::SKIP_SLIDE_TIME);
    EXPECT_FALSE(ShowsButton("ClickSkipBtn")) << "it slid away";

    // A retry draws the other kind when asked.
    ASSERT_TRUE(scene->PayAndDraw(false));
    // Payment comes first and the start second; a start without its price does nothing.
    scene->ToRetry();
    EXPECT_FALSE(scene->isFive);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 5000 - 2200 - 500);
    UntilShow();
    // Ends the second show before paying again, since a payment is refused while a draw is
    // starting.
    scene->HitCapsule(1, 1);
    ASSERT_TRUE(scene->PayAndDraw(true));
    scene->ToRetryFive();
    EXPECT_TRUE(scene->isFive);
}

// The second visit goes through the script and not through Enter(), so the balance is not set anew
// and the checks read the scene through the reference from the first visit. The first leave uses
// the back key, the second the button on the screen.
TEST_F(Scene_GachaTest, LeavingAndComingBackShowsTheStartPanelAgain) {
    Enter(1000);
    driver->Tap("ClickStart");
    UntilShow();
    scene->HitCapsule(1, 1);
    scene->isCanReturn = true;
    driver->Back();
    driver->WaitForScene("TITLE");
    Play("tap ClickGachaButton\nuntil scene GACHA");
    EXPECT_EQ(scene->StateType, State::TITLE);
    EXPECT_TRUE(scene->isCanReturn);
    driver->WaitUntil([this] { return scene->title->active.IsActive(); });
    driver->Tap("ClickReturn");
    driver->WaitForScene("TITLE");
}

// From the camera press until the preview closes, the back key must not empty the layer stack under the preview.
TEST_F(Scene_GachaTest, TheBackKeyWaitsForTheScreenshotPreview) {
    Enter(0);
    // Marks the scene busy and pauses every level at once, before the preview is up. The back key
    // below falls into that gap.
    scene->ScreenShot();
    EXPECT_TRUE(scene->isScreenShotBusy);
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::ALL));
    driver->Back();
    const auto preview = ScreenShotManager::Instance();
    driver->WaitUntil([preview] { return preview->IsDialogFlg(); });
    StepSeconds(3);  // the preview settles
    EXPECT_TRUE(SceneManager::Instance()->CheckNowScene(SceneType::GACHA));
    EXPECT_TRUE(scene->isScreenShotBusy);
    driver->Tap("ClickScreenShotNoButton");
    driver->WaitUntil([preview] { return !preview->IsDialogFlg(); });
    EXPECT_FALSE(scene->isScreenShotBusy);
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::NONE));
    // The same key that was refused above now leaves, so closing the preview has lifted the block.
    driver->Back();
    driver->WaitForScene("TITLE");
}

}  // namespace
}  // namespace brisken
