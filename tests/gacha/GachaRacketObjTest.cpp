/*
 * Checks the racket lying on the gacha desk: which numbers DrawRacketNo can give, that
 * CreateRacket leaves one model, and how Jump throws it up. Jumps are measured as the change in
 * the body's upward speed, because the racket may already be moving.
 */
#include <set>

#include "data/GameDataParams.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "gacha/GachaBenchTest.h"
#include "gacha/GachaRacketObj.h"

namespace brisken {
namespace {

class GachaRacketObjTest : public GachaBenchTest {
protected:
    GachaRacketObj& Racket() const { return *Piece<GachaRacketObj>(); }
};

TEST(GachaRacketObjDrawTest, EveryRacketButThoseOfOnlineWinsComesUp) {
    // The fixed seed makes the 3000 draws the same on every run.
    RandomStream random(5);
    std::set<int> shown;
    for (int draw = 0; draw < 3000; ++draw) shown.insert(GachaRacketObj::DrawRacketNo(random));
    std::set<int> expected;
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
        if (!GameDataParams::RACKET_UNLOCK_NEED_NUM.contains(no)) expected.insert(no);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(GachaRacketObjTest, ANewRacketReplacesTheOldOne) {
    const Node first = Racket().objModel;
    Racket().CreateRacket();
    // Two replacements within one frame: after the Step only the newest model may be left, and
    // Rigid must belong to it.
    Racket().CreateRacket();
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Racket().node.ChildCount(), 1);
    EXPECT_EQ(Racket().Rigid->node, Racket().objModel);
}

TEST_F(GachaRacketObjTest, AJumpLiftsTheRacketStraightUpAndASecondOneWaitsItsTurn) {
    StepSeconds(2);  // settled on the desk
    const Node model = Racket().objModel;
    const Vec3 rest = model.Position();
    const auto lift = [this](Vec3 before) { return Racket().Rigid->velocity.y - before.y; };

    Vec3 before = Racket().Rigid->velocity;
    Racket().Jump();
    // The push is between 4 and 6, with a margin of 0.01 for rounding.
    EXPECT_THAT(lift(before), testing::AllOf(testing::Ge(3.99f), testing::Le(6.01f)));
    StepSeconds(0.3f);
    EXPECT_GT(model.Position().y, rest.y + 0.3f);
    // It may turn, but it does not wander off across the desk.
    EXPECT_EQ(Racket().Rigid->velocity.x, 0);
    EXPECT_EQ(Racket().Rigid->velocity.z, 0);

    before = Racket().Rigid->velocity;
    Racket().Jump();
    // Only 0.3 s after the first jump, the second adds nothing; at 0.71 s the next one works
    // again.
    EXPECT_EQ(lift(before), 0);
    StepSeconds(0.41f);
    before = Racket().Rigid->velocity;
    Racket().Jump();
    EXPECT_GE(lift(before), 3.99f);
}

TEST_F(GachaRacketObjTest, AJumpWithoutARacketDoesNothing) {
    Racket().objModel.Destroy();
    Racket().Rigid = {};
    Step();
    Racket().Jump();
    // A set flag would mean that a jump had been counted although nothing could move.
    EXPECT_FALSE(Racket().jumpWaitFlg);
}

}  // namespace
}  // namespace brisken
