/*
 * Checks what the prize dialog shows, how it turns under a finger and how its frame moves. PopPen
 * fills in the texts, the colour mark and a copy of the bench's racket; Open and Close move the
 * frame; DeleteEraser drops the copy. The dialog and the racket are looked up on the bench at each
 * use, and touches are Play scripts built from the touch area's position. The last test needs no
 * bench and checks only the tables of GachaSetting.
 */
#include <set>

#include <fmt/core.h>

#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "gacha/GachaBenchTest.h"
#include "gacha/GachaDialog.h"
#include "gacha/GachaRacketObj.h"
#include "gacha/GachaSetting.h"

namespace brisken {
namespace {

using enum GameSaveData::RACKET_COLOR_TYPE;

class GachaDialogTest : public GachaBenchTest {
protected:
    GachaDialog& Dialog() const { return *Piece<GachaDialog>(); }
    Node Prize() const { return Piece<GachaRacketObj>()->objModel; }
    // A turn about one axis shows here as a sine in a single component, so the tests can tell an
    // up-down turn (y) from a sideways one (x).
    Vec3 Facing() const { return Dialog().PenPos.Rotation() * math::FORWARD; }
};

TEST_F(GachaDialogTest, APrizeShowsItsRowAndAnEnlargedStillCopyAndTheMarkOnlyInAnotherColour) {
    const std::pair<int, GameSaveData::RACKET_COLOR_TYPE> shows[] = {{0, COLOR_0}, {13, COLOR_1}, {21, COLOR_2}};
    for (const auto& [index, color] : shows) {
        // Drops the copy of the pass before, so that the one examined after the loop belongs to
        // the last row.
        Dialog().DeleteEraser();
        Dialog().PopPen(Prize(), index, color);
        EXPECT_EQ(Dialog().name->GetText(), GachaSetting::EraserTable[index].name);
        EXPECT_EQ(Dialog().comment->GetText(), GachaSetting::EraserTable[index].comment);
        EXPECT_EQ(Dialog().colorMark.IsActiveSelf(), color != COLOR_0) << index;
    }
    const Node copy = Dialog().createEraser;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.Parent(), Dialog().PenPos);
    EXPECT_EQ(copy.LocalScale(), Vec3(GachaDialog::PEN_SCALE));
    EXPECT_EQ(copy.GetLayer(), Layer::Ui);
    Step();
    EXPECT_FALSE(copy.GetInChildren<RigidBody>(true));
    EXPECT_TRUE(Prize().Get<RigidBody>());

    // Without a body nothing pulls the copy down, so its position after a second is compared
    // exactly, not within a tolerance.
    const Vec3 shownAt = copy.Position();
    StepSeconds(1);
    EXPECT_EQ(copy.Position(), shownAt);
}

TEST_F(GachaDialogTest, AnIndexOffTheTableOrNothingToCopyShowsNothing) {
    Dialog().PopPen(Prize(), 3, COLOR_0);
    const Node shown = Dialog().createEraser;
    // Row 3 is the known state. -1 and PRIZE_NUM lie just outside the valid rows at either end,
    // and COLOR_1 would light the mark if a call got through.
    for (const int index : {-1, GachaSetting::PRIZE_NUM}) Dialog().PopPen(Prize(), index, COLOR_1);
    // Row 4 exists, so only the empty node can stop this call.
    Dialog().PopPen({}, 4, COLOR_1);
    EXPECT_EQ(Dialog().createEraser, shown);
    EXPECT_EQ(Dialog().name->GetText(), GachaSetting::EraserTable[3].name);
    EXPECT_FALSE(Dialog().colorMark.IsActiveSelf());
}

TEST_F(GachaDialogTest, ATouchTurnsThePrizeOnlyOnceItHasPassedOverIt) {
    Dialog().Open();
    Dialog().PopPen(Prize(), 0, COLOR_0);
    // The opening must be over before the area's position is read, because the scripts below aim
    // at it.
    StepSeconds(0.5f);
    const Vec3 area = Dialog().hitCheck.Position();
    // The first height is 20 units outside the reach and the second 10 outside, so a move of 20 up
    // from the latter ends 10 inside.
    const float x = area.x, below = area.y - 230, edge = area.y - 220;  // the area reaches 210 down

    Play(fmt::format("down 0 {0} {1}\nmove 0 {2} {1}\nup 0", x, below, x - 60));
    EXPECT_EQ(Facing(), math::FORWARD);

    // The frame in which it comes over the area already turns it, by its movement up, about the world's x axis.
    Play(fmt::format("down 0 {0} {1}\nmove 0 {0} {2}\nup 0", x, edge, edge + 20));
    // Twenty units up give 20 degrees, so y becomes about -0.342.
    EXPECT_NEAR(Facing().y, -std::sin(20 * math::DEG_TO_RAD), 1e-4f);
    EXPECT_NEAR(Facing().x, 0, 1e-4f);

    // Once grabbed, it follows the finger off the area, a degree about the world's y axis for each unit to the left.
    Dialog().PopPen(Prize(), 0, COLOR_0);
    // The moves of 30 and 270 units add up to 300 degrees. That y is back at 0 also shows that
    // PopPen undid the earlier turn.
    Play(fmt::format("down 0 {0} {1}\nmove 0 {2} {1}\nmove 0 {3} {1}", x, area.y, x - 30, x - 300));
    EXPECT_NEAR(Facing().x, std::sin(300 * math::DEG_TO_RAD), 1e-4f);
    EXPECT_NEAR(Facing().y, 0, 1e-4f);
    Play("up 0\nwait 0.1");
    EXPECT_FALSE(Dialog().mTouchFlg);
}

TEST_F(GachaDialogTest, TheFrameSpinsInWithASoundAndFliesUpKeepingThePrizeUntilItIsDeleted) {
    EXPECT_EQ(Dialog().backFrame.LocalPosition(), Vec3(0, GachaDialog::PARK_Y, 0));
    Dialog().Open();
    Dialog().PopPen(Prize(), 5, COLOR_0);
    StepSeconds(0.1f);  // it grows and turns together, two turns in all
    const float grown = Dialog().backFrame.LocalScale().x;
    EXPECT_THAT(grown, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.4f)));
    // At a scale of 0.3 the turn is 216 degrees. Below 0.5 the angle has not wrapped past 360 yet,
    // so it can be compared directly.
    EXPECT_NEAR(Dialog().backFrame.LocalEuler().z, grown * 720, 1);
    // This brings the time to 0.28 s, just before the frame lands; the next wait brings it to 0.33
    // s, just after.
    StepSeconds(0.18f);
    EXPECT_FALSE(AudioManager::Instance()->IsSePlaying(Se::GACHA_RESULT));
    StepSeconds(0.05f);
    EXPECT_TRUE(AudioManager::Instance()->IsSePlaying(Se::GACHA_RESULT));
    EXPECT_EQ(Dialog().backFrame.LocalScale(), Vec3(1, 1, 1));
    EXPECT_NEAR(Dialog().backFrame.LocalEuler().z, 0, 1e-3f);  // two whole turns

    Dialog().Close();
    StepSeconds(1.05f);
    EXPECT_EQ(Dialog().backFrame.LocalPosition().y, GachaDialog::PARK_Y);
    const Node copy = Dialog().createEraser;
    EXPECT_TRUE(copy);
    Dialog().DeleteEraser();
    Step();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(Dialog().createEraser);
}

TEST(GachaSettingTest, TheRarityGroupsShareOutEveryPrizeOnce) {
    // A multiset keeps duplicates, so a prize listed in two groups fails the comparison just as a
    // forgotten one does.
    std::multiset<int> grouped;
    grouped.insert(GachaSetting::Rare_0.begin(), GachaSetting::Rare_0.end());
    grouped.insert(GachaSetting::Rare_1.begin(), GachaSetting::Rare_1.end());
    grouped.insert(GachaSetting::Rare_2.begin(), GachaSetting::Rare_2.end());
    grouped.insert(GachaSetting::Rare_3.begin(), GachaSetting::Rare_3.end());
    std::multiset<int> all;
    for (int no = 0; no < GachaSetting::PRIZE_NUM; ++no) all.insert(no);
    EXPECT_EQ(grouped, all);
    for (const GachaSetting::ERASER_SETTING& prize : GachaSetting::EraserTable) EXPECT_FALSE(prize.name.empty());
}

}  // namespace
}  // namespace brisken
