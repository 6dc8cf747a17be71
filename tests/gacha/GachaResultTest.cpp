/*
 * Runs the result panel through single and five-fold reveals, skips, retries, the detail window
 * and the video reward. A test first writes a draw into the scene with DrawSingle or DrawFive,
 * then calls Show, and steps to fixed moments of the reveal. The panel reads the draw from the
 * scene and the capsules from its manager, and reports the end by clearing waitFlg and setting
 * isCanReturn. Retry presses are refused until then. Sizes and places are measured from the
 * meshes, in world or panel coordinates.
 */
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/DM.h"
#include "frame/kit/Style.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using Color_ = GameSaveData::RACKET_COLOR_TYPE;
using Rarity = GameDataParams::Rarity;

// The racket numbers that a draw can give: neither defaults nor rewards.
std::vector<int> PoolRackets() {
    // Filled in ascending order of number, so that pool[n] is the same racket in each test that
    // uses it.
    std::vector<int> pool;
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
        const bool isDefault = std::ranges::count(GameDataParams::RACKET_DEFAULT_NUM, no) > 0;
        if (isDefault || GameDataParams::RACKET_UNLOCK_NEED_NUM.contains(no) ||
            GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM.contains(no)) {
            continue;
        }
        pool.push_back(no);
    }
    return pool;
}

int FirstOfRarity(Rarity rarity) {
    // Gives the lowest number of that rarity, or -1 when the pool holds none.
    for (int no : PoolRackets()) {
        if (GameDataParams::GetRacketData(no).rarity == rarity) return no;
    }
    return -1;
}

// Counts only the stars within 0.001 of full size. One that is still growing or shrinking is left
// out, so callers must first wait for the movement to end.
int StarsShown(const GachaResult& result) {
    return static_cast<int>(std::ranges::count_if(
        result.rareStar, [](Node star) { return math::Distance(star.LocalScale(), Vec3(1, 1, 1)) < 1e-3f; }));
}

// Joins the world boxes of the meshes under the model into one, and gives nothing when there is no
// mesh. Corners at 2 and 6 along an axis give a centre of 4 and a size of 4.
std::optional<Bounds> Drawn(Node model) {
    std::optional<Vec3> low, high;
    for (const Ref<MeshRenderer>& mesh : model.GetAllInChildren<MeshRenderer>(true)) {
        const Bounds bounds = mesh->WorldBounds();
        // The first mesh sets both corners itself. Starting from zero instead would stretch the
        // box to the world's origin.
        low = low ? glm::min(*low, bounds.Min()) : bounds.Min();
        high = high ? glm::max(*high, bounds.Max()) : bounds.Max();
    }
    if (!low) return std::nullopt;
    return Bounds{(*low + *high) * 0.5f, *high - *low};
}

// The result panel under a stand-in for the gacha's slot: the draw's fields are the test's to set, and the capsules
// that the show would hand over are plain balls with a body.
class GachaResultTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        driver->DismissPopups();
        slot = Instantiate(
            [](Node root) {
                const auto scene = root.Add<Scene_Gacha>();
                // The manager is a bare component whose show is not started here, so its capsules
                // come from MakeCapsule alone.
                scene->gachaManager = root.AddChild("Show").Add<GachaManager>();
                gacha_templates::AddGachaResultPanel(root, scene);
            },
            SceneManager::Instance()->node);
        scene = slot.Get<Scene_Gacha>();
        result = scene->result;
        Step();
    }

    void TearDown() override {
        // The slot hangs under the scene manager's node, so the test removes it itself before the
        // base class cleans up.
        slot.Destroy();
        GameTest::TearDown();
    }

    Ref<GachaCapsule> MakeCapsule(int slotNo) {
        const Node ball = scene->gachaManager->node.AddChild(fmt::format("Capsule{}", slotNo), {1.f * slotNo, 7, 0});
        const auto capsule = ball.Add<GachaCapsule>();
        capsule->upperLid = ball.AddChild("UpperLid");
        capsule->lowerLid = ball.AddChild("LowerLid");
        for (const Node& lid : {capsule->upperLid, capsule->lowerLid}) {
            AddMesh(lid, std::make_shared<Mesh>(shape::Sphere(1.5f)), {.color = kit::RED});
        }
        capsule->Rigid = ball.Add<RigidBody>();
        ball.SetLocalScale(Vec3(0.25f));
        // Only the entry is replaced; a capsule that stood there before is not destroyed. A later
        // draw can thus show whether the panel lets go of the one it held.
        scene->gachaManager->capsules[slotNo] = capsule;
        return capsule;
    }

    // Puts the scene where a finished single draw leaves it, so it must come before Show. The
    // target decides which of the five capsules the panel takes, and isCanReturn starts false
    // because the panel sets it at the end of the reveal.
    void DrawSingle(int no, Color_ color, int target = 2) {
        for (int i = 0; i < GachaResult::FIVE; ++i) MakeCapsule(i);
        scene->gachaManager->targetCapsuleNo = target;
        scene->isFive = false;
        scene->GetRacketDataNum = no;
        scene->GetRacketDataColor = color;
        scene->StateType = Scene_Gacha::STATE_TYPE::RESULT;
        scene->isCanReturn = false;
    }

    void DrawFive(std::array<int, 5> rackets, std::array<Color_, 5> colors = {}) {
        for (int i = 0; i < GachaResult::FIVE; ++i) MakeCapsule(i);
        scene->isFive = true;
        scene->GetRacketDataNumFive = rackets;
        scene->GetRacketDataColorFive = colors;
        // The single fields take the fifth racket too, the one that the share text names after a
        // five-fold draw.
        scene->GetRacketDataNum = rackets[4];
        scene->GetRacketDataColor = colors[4];
        scene->StateType = Scene_Gacha::STATE_TYPE::RESULT;
        scene->isCanReturn = false;
    }

    bool IsOnScreen(Node model) const {
        const std::optional<Bounds> drawn = Drawn(model);
        if (!drawn || !model.IsActive()) return false;
        // Only the middle of the model counts, in the panel's own coordinates. A racket at x = 600
        // is off screen even if its edge reaches in.
        const Vec3 local = result->active.ToLocal(drawn->center);
        return std::abs(local.y) < 820 && std::abs(local.x) < 520;
    }

    Node slot;
    Ref<Scene_Gacha> scene;
    Ref<GachaResult> result;
};

TEST_F(GachaResultTest, ASingleRevealShowsTheCapsuleThenTheRacketWithItsStarsAndColour) {
    struct Case {
        Rarity rarity;
        Color_ color;
    };
    // The three rarities stand for one, two and three stars. The cases share one panel, so each
    // later reveal also starts from what Hide left behind.
    for (const Case& draw : {Case{Rarity::NORMAL, Color_::COLOR_0}, Case{Rarity::RARE, Color_::COLOR_1},
                             Case{Rarity::SUPER_RARE, Color_::COLOR_0}}) {
        const int no = FirstOfRarity(draw.rarity);
        SCOPED_TRACE(no);
        DrawSingle(no, draw.color, 3);
        // Slot 3 is not the helper's default, so a panel that took a fixed capsule would be
        // noticed.
        const Ref<GachaCapsule> shown = scene->gachaManager->capsules[3];
        result->Show();
        ASSERT_EQ(result->capsule, shown);
        EXPECT_EQ(shown->node.Parent(), result->capsulePos);
        // While kinematic, the body no longer falls or gets pushed, and the capsule simply follows
        // the holder that carries it up.
        EXPECT_TRUE(shown->Rigid->isKinematic);
        // The capsule comes from the desk, so it must change to the panel's layer to be drawn
        // along with it.
        EXPECT_EQ(shown->node.GetLayer(), result->active.GetLayer());
        EXPECT_FLOAT_EQ(result->capsulePos.LocalPosition().y, GachaResult::CAPSULE_LOW_Y);
        EXPECT_FALSE(result->racketObj);

        StepSeconds(1.1f);
        EXPECT_NEAR(result->capsulePos.LocalPosition().y, GachaResult::CAPSULE_HIGH_Y, 0.01f);
        // Now 1.8 s in, just past the moment at which the racket appears.
        StepSeconds(0.7f);
        ASSERT_TRUE(result->racketObj) << "the racket comes up 1.7 s after the panel";
        EXPECT_EQ(result->racketObj.Parent(), result->rootRacketOperation);
        EXPECT_EQ(result->racketNameText->GetText(), GameDataParams::GetRacketData(no).name);
        EXPECT_TRUE(result->waitFlg);

        // Reaches 3.0 s, when the buttons are still locked; the next wait reaches 3.25 s, when
        // they are free.
        StepSeconds(1.2f);
        EXPECT_TRUE(result->waitFlg) << "until 3.1 s";
        EXPECT_FALSE(scene->isCanReturn);
        StepSeconds(0.25f);
        EXPECT_FALSE(result->waitFlg);
        EXPECT_TRUE(scene->isCanReturn);
        StepSeconds(0.2f);  // the last star's shrink
        EXPECT_EQ(StarsShown(*result), static_cast<int>(draw.rarity) + 1);
        // The tallest phone shows 812 units below the middle: an opened half left in sight lay behind the buttons.
        const std::optional<Bounds> lowerLid = Drawn(shown->lowerLid);
        ASSERT_TRUE(lowerLid);
        // The top of the half's box is compared, so the whole half has to be below the edge and
        // not just its middle.
        EXPECT_LT(result->active.ToLocal(lowerLid->Max()).y, -812) << "the lower half has left the screen";
        // In the plain colour the plate stays at 800, outside the half width of 520 that
        // IsOnScreen allows; otherwise it has slid in to 239.
        EXPECT_FLOAT_EQ(result->color.LocalPosition().x, draw.color == Color_::COLOR_0 ? 800 : 239);
        EXPECT_FLOAT_EQ(result->titleBt.LocalScale().x, 1);
        EXPECT_FLOAT_EQ(result->CameraBt.LocalScale().x, 0.8f);
        result->Hide();
        Step();
    }
}

// From the top of a reveal of a shown result to the next, the turntable must not gather models or capsules.
TEST_F(GachaResultTest, ARetryClearsTheLastRevealAndASkipCutsTheCapsulePhase) {
    DrawSingle(FirstOfRarity(Rarity::RARE), Color_::COLOR_0);
    result->Show();
    StepSeconds(3.5f);
    // Both handles are kept from the first reveal, to see after the retry that the objects are
    // really gone.
    const Node firstModel = result->racketObj;
    const Node firstCapsule = result->capsule->node;

    // The show makes five new capsules for the retry; the panel lets go of the one it held.
    DrawSingle(FirstOfRarity(Rarity::NORMAL), Color_::COLOR_0);
    result->Show();
    Step();
    EXPECT_EQ(result->racketMessage->GetText(), "") << "the last racket's words wait for the next racket";
    EXPECT_FALSE(firstModel);
    EXPECT_FALSE(firstCapsule);
    EXPECT_FLOAT_EQ(result->title.LocalScale().x, 0) << "the pulse stops and the title grows in again";

    // A skip while the capsule shakes: the racket comes up at once, and the data phase still runs whole.
    StepSeconds(1.2f);
    // At 1.2 s the capsule is up but the racket, due at 1.7 s, is not there yet, so the skip has
    // to create it.
    result->SkipResult();
    EXPECT_FALSE(result->capsule->node.IsActiveSelf());
    EXPECT_FLOAT_EQ(result->capsulePos.LocalPosition().y, GachaResult::CAPSULE_HIGH_Y);
    ASSERT_TRUE(result->racketObj);
    // The data phase lasts from 1.7 to 3.1 s, thus 1.4 s. Counted from the skip, it still runs at
    // 1.3 s and is over at 1.5 s.
    StepSeconds(1.3f);
    EXPECT_TRUE(result->waitFlg);
    StepSeconds(0.2f);
    EXPECT_FALSE(result->waitFlg);
    EXPECT_EQ(StarsShown(*result), 1);
    // Two reveals have passed, and still each holder has a single child.
    EXPECT_EQ(result->rootRacketOperation.ChildCount(), 1);
    EXPECT_EQ(result->capsulePos.ChildCount(), 1);

    // A skip before the panel shows stops the back fade at its start.
    result->Hide();
    DrawSingle(FirstOfRarity(Rarity::SUPER_RARE), Color_::COLOR_1);
    result->Show();
    // No frame passes between Show and the skip, so the fade has not begun. The 1.6 s that follow
    // cover the data phase.
    result->SkipResult();
    StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(result->backFade->color.a, 0);
    EXPECT_EQ(StarsShown(*result), 3);
    EXPECT_FALSE(result->waitFlg);
}

TEST_F(GachaResultTest, AFiveDrawPresentsEachRacketOffScreenUntilTheRow) {
    const std::vector<int> pool = PoolRackets();
    // pool[10] comes twice in different colours: each of the two must get a model of its own.
    DrawFive({pool[0], pool[10], pool[10], pool[30], pool[46]},
             {Color_::COLOR_0, Color_::COLOR_0, Color_::COLOR_1, Color_::COLOR_0, Color_::COLOR_1});
    result->Show();
    int mostOnScreen = 0;
    // Stops two frames short of 8 s, just before the row appears.
    for (int frame = 0; frame < Time::FramesIn(8.0f) - 2; ++frame) {
        Step();
        int onScreen = 0;
        // A slot whose racket has not been made yet is empty, and the check on it comes first so
        // that it counts as zero.
        for (const Node& parked : result->fiveRacketObjs) onScreen += parked && IsOnScreen(parked);
        for (const Node& child : result->rootRacketOperation.Children()) onScreen += IsOnScreen(child);
        mostOnScreen = std::max(mostOnScreen, onScreen);
    }
    // The highest count must be exactly 1: 0 would mean that no racket was ever seen, 2 that a
    // waiting one was in sight.
    EXPECT_EQ(mostOnScreen, 1) << "one racket at a time on the turntable; the others wait out of sight";
    EXPECT_FALSE(result->fiveAnchor.IsActiveSelf());
    StepSeconds(0.5f);
    ASSERT_TRUE(result->fiveAnchor.IsActiveSelf());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(result->fiveRacketObjs[i]);
        EXPECT_EQ(result->fiveRacketObjs[i].Parent(), result->fiveRacketParents[i]);
        EXPECT_TRUE(IsOnScreen(result->fiveRacketObjs[i]));
    }
    EXPECT_NE(result->fiveRacketObjs[1], result->fiveRacketObjs[2]) << "the same racket twice gives two models";
    EXPECT_TRUE(result->rootRacketOperation.Children().empty()) << "the last one has flown away";
    EXPECT_EQ(StarsShown(*result), 0) << "the row shows no stars";
    EXPECT_FALSE(result->waitFlg);
    EXPECT_TRUE(scene->isCanReturn);
    EXPECT_EQ(result->ShareText(),
              fmt::format("新ラケット「{}」をゲット！", GameDataParams::GetRacketData(pool[46]).name));
}

// The show may destroy what the panel holds, and a skip destroys what a model's flight still moves.
TEST_F(GachaResultTest, SkippingAFiveDrawAtAnyStepRebuildsTheWholeRow) {
    const std::vector<int> pool = PoolRackets();
    // The moments are the very start, two points within the presentations, and shortly before the
    // row comes in at 8 s.
    for (const float skipAt : {0.f, 3.2f, 6.9f, 7.85f}) {
        SCOPED_TRACE(skipAt);
        DrawFive({pool[1], pool[2], pool[3], pool[4], pool[5]});
        result->Show();
        StepSeconds(skipAt);
        if (const Ref<GachaCapsule> held = scene->gachaManager->capsules[2]; held && skipAt > 3) {
            held->node.Destroy();  // as a new show would
        }
        // The frame lets the destruction take effect, so that SkipResult meets a capsule handle
        // that is already empty.
        Step();
        result->SkipResult();
        for (const Ref<GachaCapsule>& shown : result->capsuleList) {
            // The list may hold capsules that no longer exist, such as the one destroyed above;
            // only living ones can be asked whether they are hidden.
            if (shown) {
                EXPECT_FALSE(shown->node.IsActiveSelf());
            }
        }
        EXPECT_TRUE(result->fiveAnchor.IsActiveSelf()) << "the row grows in at once";
        StepSeconds(1);
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(result->fiveRacketObjs[i]);
            EXPECT_EQ(result->fiveRacketObjs[i].Parent(), result->fiveRacketParents[i]);
            EXPECT_FLOAT_EQ(result->fiveRacketParents[i].LocalScale().x, 1);
        }
        // A model that was still on the turntable or in flight when the skip came must not stay
        // behind next to the row.
        EXPECT_TRUE(result->rootRacketOperation.Children().empty());
        EXPECT_FALSE(result->waitFlg);
        result->Hide();
        Step();
    }
}

TEST_F(GachaResultTest, TheDetailOpensTurnsAndClosesAndNeverOutlivesThePanel) {
    const std::vector<int> pool = PoolRackets();
    DrawFive({pool[0], pool[20], pool[40], pool[5], pool[9]});
    result->Show();
    result->SkipResult();
    StepSeconds(1);

    result->ClickItem5Detail(2);
    result->ClickItem5Detail(3);  // within 0.05 s: ignored
    // Goes past the 0.05 s in which a further press is ignored. The name shown below proves that
    // the press on slot 2 counted and the one on slot 3 did not.
    StepSeconds(0.1f);
    ASSERT_TRUE(result->detailRotObj);
    EXPECT_TRUE(result->isDetailView);
    EXPECT_EQ(result->racketNameText->GetText(), GameDataParams::GetRacketData(pool[40]).name);
    const std::optional<Bounds> drawn = Drawn(result->detailRotObj);
    // Depth is dropped from the comparison, since only the position across the window matters for
    // the turning.
    ASSERT_TRUE(drawn);
    EXPECT_LT(math::Distance(Vec2(drawn->center), Vec2(result->detailCreateTrans.Position())), 2)
        << "the copy turns about its own middle";

    // A drag that begins on the window turns it, also once it has left the window.
    const Vec2 window = Vec2(result->hitCheckArea.Position());
    driver->FingerDown(0, window);
    Step();
    // Ten moves of 8 units make 80 to the right, one each frame.
    for (int i = 1; i <= 10; ++i) {
        driver->FingerMove(0, window + Vec2(8.f * i, 0));
        Step();
    }
    driver->FingerUp(0);
    Step();
    const float turned = result->detailCreateTrans.Euler().y;
    // The angle is read between 0 and 360, so a turn of 80 degrees the other way reads as 280. The
    // smaller of 280 and 80 is the amount turned, whichever way it went.
    EXPECT_GT(std::min(turned, 360 - turned), 60);
    StepSeconds(1);
    EXPECT_EQ(StarsShown(*result), static_cast<int>(GameDataParams::GetRacketData(pool[40]).rarity) + 1);

    // Another slot's press closes it; the next opens that one.
    result->ClickItem5Detail(4);
    Step();
    EXPECT_FALSE(result->isDetailView);
    EXPECT_FALSE(result->detailRotObj);
    result->ClickItem5Detail(4);
    StepSeconds(0.2f);
    ASSERT_TRUE(result->detailRotObj);
    // Kept to see that Hide destroys the copy and does not merely close the window over it.
    const Node old = result->detailRotObj;

    // Left open, it would cover the next result with this racket.
    result->Hide();
    Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(result->isDetailView);
    EXPECT_FLOAT_EQ(result->fiveDetailObj.LocalScale().y, 0);
    DrawSingle(pool[7], Color_::COLOR_0);
    result->Show();
    // Long enough for the whole single reveal, so a detail copy that came back at any step would
    // be there now.
    StepSeconds(3.5f);
    EXPECT_FALSE(result->detailRotObj);
    EXPECT_FLOAT_EQ(result->racketName.LocalPosition().x, -165);  // slid in, its left end inside the screen
}

TEST_F(GachaResultTest, TheRetriesPayOnlyWhatIsHeldAndWaitForTheRevealsEnd) {
    struct Case {
        int held;
        bool five;
        int left;  // -1: the not-enough-points dialog instead
    };
    // A single draw costs 500 and five cost 2200. The amounts sit at the limits: 500 and 2200
    // leave nothing, 499 and 2199 are one short, and 2199 still pays for a single draw and leaves
    // 1699.
    for (const Case& press : {Case{500, false, 0}, Case{499, false, -1}, Case{2199, true, -1}, Case{2199, false, 1699},
                              Case{2200, true, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", press.held, press.five));
        GameSaveData::SetHavePoint(press.held);
        DrawSingle(FirstOfRarity(Rarity::NORMAL), Color_::COLOR_0);
        result->Show();
        // At 2.9 s the reveal still runs, until 3.1 s. The same press is repeated at 3.2 s and
        // then counts.
        StepSeconds(2.9f);
        press.five ? result->ClickRetry5Gacha() : result->ClickRetry();
        EXPECT_EQ(GameSaveData::GetHavePoint(), press.held) << "refused while the reveal runs";
        EXPECT_FALSE(DM::Instance()->IsUp());
        StepSeconds(0.3f);
        press.five ? result->ClickRetry5Gacha() : result->ClickRetry();
        Step();
        if (press.left < 0) {
            EXPECT_EQ(GameSaveData::GetHavePoint(), press.held);
            EXPECT_TRUE(DM::Instance()->IsUp());
            // Closes the dialog again, because the next case begins by expecting none.
            DM::Instance()->ClickButton(1);
            StepSeconds(1);
        } else {
            EXPECT_EQ(GameSaveData::GetHavePoint(), press.left);
            EXPECT_FALSE(DM::Instance()->IsUp());
        }
        result->Hide();
    }
}

TEST_F(GachaResultTest, FromTheCameraPressUntilThePreviewClosesTheButtonsAreRefused) {
    GameSaveData::SetHavePoint(5000);
    DrawSingle(FirstOfRarity(Rarity::RARE), Color_::COLOR_0);
    result->Show();
    StepSeconds(3.5f);
    // The reveal is over and the points suffice, so this flag alone holds the two buttons back.
    scene->isScreenShotBusy = true;
    result->ClickRetry();
    result->ClickTitle();
    Step();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 5000);
    EXPECT_FALSE(SceneManager::Instance()->GetFadeFlg());
    scene->isScreenShotBusy = false;
    // The same press now starts the fade, which shows that the refusal ended with the flag.
    result->ClickTitle();
    Step();
    EXPECT_TRUE(SceneManager::Instance()->GetFadeFlg());
}

TEST_F(GachaResultTest, AWatchedVideoPaysExactlyOnce) {
    GameSaveData::SetHavePoint(40);
    result->CompleteVideoAd(false);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 40);
    result->CompleteVideoAd(true);
    // The wait would let a second payment arrive; 40 and 100 must still make 140 afterwards.
    StepSeconds(3);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 140);
}

// None of the pool's rackets may stick out of the turntable's stage, its slot or the detail window, nor stand off
// their middle.
TEST_F(GachaResultTest, EveryPoolRacketFitsTheTurntableTheRowAndTheDetail) {
    const std::vector<int> pool = PoolRackets();
    // Pins the pool's size: adding or removing a racket stops the test here, before the limits
    // below are measured.
    ASSERT_EQ(pool.size(), 47u);
    for (size_t first = 0; first < pool.size(); first += 5) {
        std::array<int, 5> rackets{};
        // The last group starts at 45 and has only two rackets left, so pool[46] fills its
        // remaining slots.
        for (int i = 0; i < 5; ++i) rackets[i] = pool[std::min(first + i, pool.size() - 1)];
        DrawFive(rackets);
        result->Show();
        // The skip goes straight to the row, and the second after it lets the slots grow to full
        // size before they are measured.
        result->SkipResult();
        StepSeconds(1);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(rackets[i]);
            const Bounds drawn = *Drawn(result->fiveRacketObjs[i]);
            const Vec3 slotCentre = result->fiveRacketParents[i].Position();
            // Being small enough is not sufficient: a racket whose model is off its own origin
            // would hang to one side of the slot.
            EXPECT_LT(std::abs(drawn.center.x - slotCentre.x), 20);
            EXPECT_LT(std::abs(drawn.center.y - slotCentre.y), 40);
            EXPECT_LT(drawn.size.x, 176) << "within its slot";
            EXPECT_LT(drawn.size.y, 290);

            result->ClickItem5Detail(i);
            StepSeconds(0.1f);
            const Bounds detail = *Drawn(result->detailRotObj);
            const Vec3 window = result->hitCheckArea.Position();
            EXPECT_LT(std::abs(detail.center.x - window.x), 30);
            EXPECT_LT(detail.size.x, 640) << "within the detail window";
            EXPECT_LT(detail.size.y, 440);
            // -1 names no slot, so this press can only close the window. The 0.1 s then clears the
            // 0.05 s lock before the next slot is pressed.
            result->ClickItem5Detail(-1);
            StepSeconds(0.1f);
        }
        // The turntable, at its turn of the moment.
        result->Hide();
        DrawSingle(rackets[0], Color_::COLOR_0);
        result->Show();
        result->SkipResult();
        StepSeconds(0.3f);
        const Bounds turning = *Drawn(result->racketObj);
        const Vec3 axis = result->rootRacketOperation.Position();
        EXPECT_LT(std::abs(turning.center.x - axis.x), 40);
        EXPECT_LT(std::abs(turning.center.y - axis.y), 40);
        // The racket is turning, so its width depends on the moment; the larger side is held to
        // one limit.
        EXPECT_LT(std::max(turning.size.x, turning.size.y), 560);
        // Together with the 0.3 s above this passes the 1.4 s of the data phase, so the reveal has
        // ended before the panel is hidden and used again.
        StepSeconds(1.5f);
        result->Hide();
    }
}

}  // namespace
}  // namespace brisken
