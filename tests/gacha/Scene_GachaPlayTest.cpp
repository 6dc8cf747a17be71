#include <fmt/core.h>

#include <cstdio>
#include <memory>

#include <filesystem>
#include <fstream>
#include "data/GameDataParams.h"
#include "driver/Bot.h"
#include "driver/MouseBot.h"
#include "driver/ScreenReader.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "gacha/GachaBall.h"
#include "gacha/GachaBallToss.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaRacket.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "platform/PictureFolder.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "promotion/PostShare.h"
#include "promotion/ScreenShotManager.h"
#include "rally/racket/RacketListManager.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using State = Scene_Gacha::STATE_TYPE;

int CountTree(Node node) {
    int count = 1;
    for (const Node& child : node.Children()) count += CountTree(child);
    return count;
}

// The live objects, less the racket list's shelf, which keeps one specimen of each racket once it has been shown.
int LiveObjects() {
    const Node shelf = RacketListManager::Instance()->node.FindChild("Specimens");
    return World::Get().ObjectCount() - (shelf ? CountTree(shelf) : 0);
}

// The gacha as a player finds it: the real slot, online, with its banner at the foot of the screen.
class Scene_GachaPlayTest : public GameTest {
protected:
    static constexpr float FIRST_TOSS = GachaBallToss::FIRST_WAIT + GachaBallToss::TRAIL_OFF_WAIT;
    static constexpr float TOSS_EVERY = GachaBallToss::TRAIL_OFF_WAIT + GachaBallToss::NEXT_WAIT;
    static constexpr float FLIGHT = 1.6f;

    void BeforeStart() override { Prefs::SetInt("DEFINE_FIRST_HELP_TITLE", 1); }

    void Enter(int points) {
        Play("dismiss\ntap ClickGachaButton\nuntil scene GACHA");
        GameSaveData::SetHavePoint(points);
        scene = FindByType<Scene_Gacha>();
        ASSERT_TRUE(scene);
    }

    GachaBall& Shuttle() { return *scene->GetManager()->ball; }
    bool WasHit() { return Shuttle().IsSmash() && Shuttle().IsShown(); }

    // From the press, for the toss of that many tries; false when none of them was hit.
    bool WaitForHit(int tosses) {
        const float patience = Scene_Gacha::FADE_TIME + Scene_Gacha::FADE_HOLD + FIRST_TOSS +
                               TOSS_EVERY * static_cast<float>(tosses - 1) + FLIGHT;
        for (int frame = Time::FramesIn(patience); frame > 0; --frame) {
            if (WasHit()) return true;
            Step();
        }
        return false;
    }

    void LetBotPlay(uint64_t seed) {
        driver->SetBot([bot = std::make_shared<Bot>(BotOptions{.seed = seed})] { bot->Play(); });
    }

    // Ends a draw whose shuttle has been hit: skips to its reveal at once, and waits until a retry is taken.
    void SkipToResult() {
        driver->Tap("ClickSkipBtn");
        driver->WaitUntil([this] { return scene->StateType == State::RESULT && !scene->result->waitFlg; });
    }

    // A single draw from 1000 points, its toss hit by the bot, skipped on to its result.
    void DrawOneToItsResult() {
        Enter(1000);
        driver->Tap("ClickStart");
        LetBotPlay(1);
        driver->WaitUntil([this] { return WasHit(); }, 3 * TOSS_EVERY, "a hit");
        driver->SetBot({});
        SkipToResult();
    }

    Ref<Scene_Gacha> scene;
};

TEST_F(Scene_GachaPlayTest, TheBotHitsTheTossByTouchWithTheBannerShowing) {
    Enter(500 * 200);
    ASSERT_TRUE(screen_reader::FindButton("ClickAd")) << "the banner lies below the racket's reach";
    const size_t linksBefore = Platform::Links().Printed().size();
    constexpr int DRAWS = 100;
    int hits = 0, held = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        driver->Tap(draw == 0 ? "ClickStart" : "ClickRetry");
        LetBotPlay(draw);
        const bool isHit = WaitForHit(2);
        hits += isHit ? 1 : 0;
        // Its own swing, not a racket left standing in the way.
        held += isHit && scene->GetManager()->racket->IsGrip() ? 1 : 0;
        // A miss is played on until it hits, as a player would.
        if (!isHit) driver->WaitUntil([this] { return WasHit(); }, 3 * TOSS_EVERY, "a later hit");
        driver->SetBot({});
        ASSERT_EQ(Platform::Links().Printed().size(), linksBefore) << "the bot opened an ad in draw " << draw;
        SkipToResult();
    }
    std::printf("the bot hit within two tosses in %d of %d draws, holding the racket in %d\n", hits, DRAWS, held);
    EXPECT_GE(hits, DRAWS * 9 / 10);
    EXPECT_GE(held, hits * 9 / 10);
}

// As a real window feeds a mouse: it hits with its own swing, the button held.
TEST_F(Scene_GachaPlayTest, AMouseHitsTheToss) {
    Enter(500 * 20);
    constexpr int DRAWS = 20;
    int swung = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        driver->Tap(draw == 0 ? "ClickStart" : "ClickRetry");
        driver->SetBot([bot = std::make_shared<MouseBot>(MouseBotOptions{.seed = draw + 1u})] { bot->Play(); });
        ASSERT_TRUE(WaitForHit(1)) << draw;
        swung += scene->GetManager()->racket->IsGrip() ? 1 : 0;
        driver->SetBot({});
        SkipToResult();
    }
    std::printf("the mouse hit the first toss in all %d draws, %d of them in its swing\n", DRAWS, swung);
    EXPECT_GE(swung, DRAWS * 9 / 10);
}

// Single and five draws in turn, each skipped at another moment after its hit and retried as soon as the retry takes
// a press.
TEST_F(Scene_GachaPlayTest, AHundredSkippedAndRetriedDrawsLeaveNoObjectsBehindAndTheClockAtFullSpeed) {
    Enter(2700 * 50);
    constexpr int DRAWS = 100;
    int baseline = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const bool isFive = draw % 2 == 1;
        driver->Tap(draw == 0 ? "ClickStart" : isFive ? "ClickRetry5Gacha" : "ClickRetry");
        ASSERT_EQ(scene->isFive, isFive);
        LetBotPlay(draw);
        driver->WaitUntil([this] { return WasHit(); }, 3 * TOSS_EVERY, "a hit");
        driver->SetBot({});
        // From the flight and its slow motion to the capsules' rising.
        StepSeconds(0.05f * static_cast<float>(draw % 30));
        if (scene->isEnableSkipBtn) driver->Tap("ClickSkipBtn");
        driver->WaitUntil([this] { return scene->StateType == State::RESULT && !scene->result->waitFlg; }, 10,
                          "the reveal");
        EXPECT_EQ(Time::Scale(), 1) << draw;
        if (draw == 9) {
            StepSeconds(GachaBall::HIT_EFFECT_SECONDS);
            baseline = LiveObjects();
        }
        if (draw > 9) {
            ASSERT_LE(LiveObjects(), baseline + 150) << draw;
        }
    }
    StepSeconds(GachaBall::HIT_EFFECT_SECONDS);
    // A leak of one object a draw would be ninety beyond the baseline.
    const int last = LiveObjects();
    std::printf("live objects after ten draws %d, after %d %d\n", baseline, DRAWS, last);
    EXPECT_LE(last, baseline + 10);
    driver->Back();
    driver->WaitForScene("TITLE");
    EXPECT_EQ(Time::Scale(), 1);
}

// What a player's touches on the result's share and camera buttons hand to the phone.
TEST_F(Scene_GachaPlayTest, TheSharesCarryTheRacketsNameAndTheScreenshotIsAJpegInThePictureFolder) {
    DrawOneToItsResult();
    const std::string added =
        fmt::format("新ラケット「{}」をゲット！", GameDataParams::GetRacketData(scene->GetRacketDataNum).name);
    const auto& links = Platform::Links().Printed();
    const size_t before = links.size();

    Play("tap ClickLine\nwait 0.5\ntap ClickTwitter\nwait 0.5");
    ASSERT_EQ(links.size(), before + 2) << "one link each, and no picture beside the post";
    const std::string message = UrlOpener::Escape(PostShare::Message(added));
    EXPECT_EQ(links[before], Platform::GetSettings().lineShareBase + message);
    EXPECT_EQ(links[before + 1], Platform::GetSettings().twitterShareBase + message) << "no link, no picture";

    Play("tap ClickCamera\nuntil text \"シェア\" 5\nwait 3\ntap ClickScreenShotYesButton\nwait 1");
    const auto& share = Platform::Sharing().Last();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->text, PostShare::Message()) << "the text alone, with an empty link";
    const std::filesystem::path picture = share->picturePath;
    EXPECT_EQ(picture.parent_path(), std::filesystem::path(PictureFolder::Prepare()));
    EXPECT_TRUE(picture.filename().string().starts_with("QELM_Challenge_")) << picture;
    EXPECT_EQ(picture.extension(), ".jpg");
    std::ifstream file(picture, std::ios::binary);
    char magic[3]{};
    file.read(magic, 3);
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF") << "a JPEG";
    EXPECT_FALSE(scene->isScreenShotBusy) << "the preview has closed";
    driver->Back();
    driver->WaitForScene("TITLE");
}

// The photo shows the prize alone: while it is taken, the buttons and the question of another draw that stands over
// them are hidden, and they are back once the preview has closed.
TEST_F(Scene_GachaPlayTest, ThePhotoLeavesOutTheButtonsAndTheOfferOfAnotherDraw) {
    DrawOneToItsResult();
    const std::string_view name = GameDataParams::GetRacketData(scene->GetRacketDataNum).name;
    const std::string hidden[] = {"もういちど まわす？", "タイトルへ", fmt::format("1回 {}P", Scene_Gacha::PLAY_POINT)};
    for (const std::string& text : hidden) EXPECT_TRUE(screen_reader::ShowsText(text)) << text;

    driver->Tap("ClickCamera");
    int frames = 0;
    for (; ScreenShotManager::Instance()->IsCapturing(); ++frames, Step()) {
        SCOPED_TRACE(frames);
        EXPECT_TRUE(screen_reader::ShowsText(name));
        for (const std::string& text : hidden) ASSERT_FALSE(screen_reader::ShowsText(text)) << text;
    }
    EXPECT_GT(frames, 0) << "the capture ended before it could be watched";

    Play("until text \"シェア\" 5\nwait 3\ntap ClickScreenShotNoButton\nwait 1");
    for (const std::string& text : hidden) EXPECT_TRUE(screen_reader::ShowsText(text)) << text;
}

// Two fingers lifted together from the title and camera buttons: the title's press starts the change of scene, and
// the camera, pressed in the same frame, must not open its preview over the title, where nothing could close it.
TEST_F(Scene_GachaPlayTest, TheCameraPressedWithTheTitleButtonLeavesNoPreviewOverTheTitle) {
    DrawOneToItsResult();
    const auto title = screen_reader::FindButton("GachaResult::ClickTitle");
    const auto camera = screen_reader::FindButton("ClickCamera");
    ASSERT_TRUE(title && camera);
    driver->FingerDown(1, title->center);
    driver->FingerDown(2, camera->center);
    Step();
    driver->FingerUp(1);
    driver->FingerUp(2);
    Step();
    driver->WaitForScene("TITLE");
    StepSeconds(4);
    EXPECT_FALSE(ScreenShotManager::Instance()->IsDialogFlg());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(screen_reader::FindButton("ClickSingleButton")) << "the title takes presses";
}

// Each capsule that rises on the panel is gone once its racket has come out, the last one included, and nothing of
// the show is left on the desk to show through the backdrop: watched to the end, or skipped before any capsule rose.
TEST_F(Scene_GachaPlayTest, AFiveDrawLeavesNoCapsuleOrShuttleBehindTheRow) {
    Enter(2 * Scene_Gacha::PLAY_POINT_FIVE);
    for (const bool isSkipped : {false, true}) {
        SCOPED_TRACE(isSkipped ? "skipped" : "watched");
        driver->Tap(isSkipped ? "ClickRetry5Gacha" : "ClickStart5Gacha");
        LetBotPlay(3);
        driver->WaitUntil([this] { return WasHit(); }, 3 * TOSS_EVERY, "a hit");
        driver->SetBot({});
        if (isSkipped) driver->Tap("ClickSkipBtn");
        driver->WaitUntil([this] { return scene->StateType == State::RESULT && !scene->result->waitFlg; }, 20,
                          "the row");
        Step();
        EXPECT_THAT(scene->result->node.GetAllInChildren<GachaCapsule>(true), testing::IsEmpty());
        const Ref<GachaManager> show = scene->GetManager();
        for (const Ref<GachaBall>& shuttle : show->ballList) {
            ASSERT_TRUE(shuttle);
            EXPECT_FALSE(shuttle->IsShown());
            EXPECT_FALSE(shuttle->node.IsActiveSelf());
        }
        for (const Ref<GachaCapsule>& capsule : show->capsules) {
            if (capsule) {
                EXPECT_FALSE(capsule->node.IsActiveSelf());
            }
        }
    }
}

// Behind the rising capsule the shuttle is out of sight, and the retry's toss brings it back.
TEST_F(Scene_GachaPlayTest, TheShuttleHidesBehindTheResultUntilTheNextToss) {
    Enter(2 * Scene_Gacha::PLAY_POINT);
    driver->Tap("ClickStart");
    LetBotPlay(3);
    driver->WaitUntil([this] { return WasHit(); }, 3 * TOSS_EVERY, "a hit");
    driver->SetBot({});
    driver->WaitUntil([this] { return scene->result->isShow(); }, 5, "the result");
    Step();
    EXPECT_FALSE(Shuttle().IsShown());
    driver->WaitUntil([this] { return !scene->result->waitFlg; }, 10, "the reveal's end");
    driver->Tap("ClickRetry");
    LetBotPlay(3);
    EXPECT_TRUE(WaitForHit(3));
}

// The show's hit box is as generous as its rules have it: a racket that is never touched meets the first toss.
TEST_F(Scene_GachaPlayTest, ARacketLeftStandingMeetsTheFirstToss) {
    Enter(500 * 20);
    constexpr int DRAWS = 20;
    int hits = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        driver->Tap(draw == 0 ? "ClickStart" : "ClickRetry");
        const bool isHit = WaitForHit(1);
        hits += isHit ? 1 : 0;
        if (!isHit) driver->WaitUntil([this] { return WasHit(); }, 3 * TOSS_EVERY, "a later hit");
        SkipToResult();
    }
    std::printf("a racket left standing hit the first toss in %d of %d draws\n", hits, DRAWS);
    EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace brisken
