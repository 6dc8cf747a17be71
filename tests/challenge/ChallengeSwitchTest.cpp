/*
 * Touches zones with the shuttle and checks what they set off. A button does not sense the shuttle
 * itself but follows the count of the hit zone it is linked to, whereas a pad reacts to the touch
 * directly and moves, stops, hides, shows or tips the objects it is given. Nodes are kept inactive
 * while their links and flags are filled in and are activated afterwards. Delays and pauses are
 * checked by stepping to just before and just after the moment they are due.
 */
#include "challenge/ChallengeSwitch.h"

#include "ChallengeKitFixture.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ObjMove.h"
#include "challenge/ObjMovePath.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenPath.h"

namespace brisken {
namespace {

class ChallengeSwitchTest : public ChallengeKitTest {
protected:
    // A pad that the test touches with the shuttle, tagged "Ball".
    Ref<SwitchEvent> Pad() {
        // Returned with its node inactive: the caller fills in the flags and targets and then
        // activates it, or a touch does nothing.
        const Node pad = Zone("pad", {0, 0.1f, 0}, {0.4f, 0.2f, 0.4f}, true);
        pad.SetActive(false);
        return pad.Add<SwitchEvent>();
    }
    // Two frames inside and two far above make each call one entry and one exit, so repeated calls
    // are separate touches.
    void Touch(Node pad) {
        shuttle->node.SetPosition(pad.Position());
        Step(2);
        shuttle->node.SetPosition(DESK + Vec3(0, 3, 0));
        Step(2);
    }
};

TEST_F(ChallengeSwitchTest, AButtonPressedThreeTimesPlaysOnceAndSinksAgainWhenItsZoneWasReset) {
    const auto zone = Zone("zone", {0, 0.1f, 0}, {0.4f, 0.2f, 0.4f}, true).Add<ChallengeHitCheck>();
    zone->IS_MOMENT = zone->IS_BALL_CHECK = zone->IS_RESET_ONE_STOCK = true;
    const Node button = root.AddChild("button", DESK + Vec3(0, 0.05f, 0));
    button.SetActive(false);
    const auto face = AddMesh(button, nullptr);
    const auto effect = button.AddChild("effect").Add<ParticleSystem>();
    const auto push = button.Add<ChallengeSwitch>();
    push->challengeHitCheck = zone;
    push->buttonObj = face;
    push->buttonOnTex = "switch_on";
    push->switchEffectAnchor = effect;
    button.SetActive(true);
    // The starting height, from which both later depths are measured.
    const float up = button.LocalPosition().y;

    InFlight();
    // The zone counts all three presses, but the button sinks by one depth only, as it ignores
    // presses until the zone is reset.
    for (int press = 0; press < 3; ++press) Touch(zone->node);
    EXPECT_EQ(zone->GetHitCnt(), 3);
    EXPECT_TRUE(push->IsPlayEffect());
    EXPECT_EQ(face->material.texture, "switch_on");
    EXPECT_NEAR(button.LocalPosition().y, up - ChallengeSwitch::PRESS_DEPTH, 1e-4);
    EXPECT_TRUE(effect->IsPlaying());

    // One frame of standby resets the zone, and one more in flight lets the button notice it and
    // become ready again.
    ServeSetUp();
    Step();
    InFlight();
    Step();
    EXPECT_FALSE(push->IsPlayEffect());
    Touch(zone->node);
    // The reset does not raise the button, so the next press starts from the sunken height and
    // ends two depths below the start.
    EXPECT_NEAR(button.LocalPosition().y, up - 2 * ChallengeSwitch::PRESS_DEPTH, 1e-4);
}

TEST_F(ChallengeSwitchTest, APadStartsAMoverAndEachTouchStartsAStopOfItsOwn) {
    const Node cart = root.AddChild("cart", DESK + Vec3(-1, 0.5f, 1));
    cart.SetActive(false);
    const auto move = cart.Add<ObjMove>();
    move->moveTarget = {root.AddChild("end", DESK + Vec3(1.5f, 0.5f, 1))};
    move->LOOK_AT_TARGET = false;
    move->MOVE_SPEED = 1;
    // Switched off so that the cart stands still until the pad turns the mover on; the half second
    // before the first touch confirms it.
    move->SetEnabled(false);
    cart.SetActive(true);

    const auto pad = Pad();
    pad->onSwitchMoveFlag = pad->onSwitchMoveStopFlag = true;
    pad->onSwitchTargetMoveObj = cart;
    // Each touch schedules its own stop one second later, and a later touch does not postpone an
    // earlier stop.
    pad->onSwitchMoveStopDelay = 1;
    pad->node.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(cart.Position().x, DESK.x - 1);

    Touch(pad->node);
    EXPECT_TRUE(move->IsEnabled());
    StepSeconds(0.5f);
    Touch(pad->node);
    // A little over a second has passed since the first touch, but only about 0.6 since the
    // second. The cart has stopped, so the first touch's stop was kept. At speed 1 it has covered
    // about 1, from -1 to 0.
    StepSeconds(0.6f);
    EXPECT_FALSE(move->IsMove());
    const float stoppedAt = cart.Position().x;
    EXPECT_NEAR(stoppedAt, DESK.x - 1 + 1, 0.1f);
    // The second touch's stop falls due within this second and must not change anything.
    StepSeconds(1);
    EXPECT_EQ(cart.Position().x, stoppedAt);
}

TEST_F(ChallengeSwitchTest, APadHidesShowsBringsAndTipsAndLeftAndRightCancel) {
    const Node wall = root.AddChild("wall"), door = root.AddChild("door"), coin = root.AddChild("coin");
    door.SetActive(false);
    const Node pole = root.AddChild("pole", DESK + Vec3(1, 0.5f, 0));
    const auto pad = Pad();
    pad->onSwitchVanishFlag = pad->onSwitchAppearanceFlag = pad->onSwitchSomePositionFlag = true;
    pad->onSwitchTargetVanishObjs = {wall};
    pad->onSwitchTargetAppearanceObjs = {door};
    pad->onSwitchTargetSamePosObjs = {coin};
    // Right and left together give opposite tilts that cancel, so the pole is freed but stays
    // upright.
    pad->onSwitchFallObj = pad->fallObjRight = pad->fallObjLeft = true;
    pad->onSwitchTargetFallObj = pole;
    pad->node.SetActive(true);

    Touch(pad->node);
    EXPECT_FALSE(wall.IsActive());
    EXPECT_TRUE(door.IsActive());
    EXPECT_THAT(coin.Position(), IsNear(pad->node.Position(), 1e-5f));
    // The pole was built without a body, so the pad must have added one and left it free to fall.
    ASSERT_TRUE(pole.Get<RigidBody>());
    EXPECT_FALSE(pole.Get<RigidBody>()->isKinematic);
    EXPECT_THAT(pole.Up(), IsNear(math::UP, 1e-4f));

    // The pole is free after the first touch, so its pose is restored and it is held again before
    // the second one.
    pole.SetPosition(DESK + Vec3(1, 1, 0));
    pole.SetRotation({});
    pole.Get<RigidBody>()->isKinematic = true;
    pad->fallObjLeft = false;
    pad->fallObjInnerPart = true;
    Touch(pad->node);
    // Right and inner part together tilt the pole by 15 degrees about both X and Z. Rotations do
    // not commute, so the order of the product matters.
    EXPECT_THAT(pole.Up(), IsNear(math::Euler(15, 0, 0) * math::Euler(0, 0, 15) * math::UP, 1e-4f));
}

TEST_F(ChallengeSwitchTest, APadPausesAPathAtOnceAndStopsItForGoodAfterItsDelay) {
    const Node track = root.AddChild("track", DESK + Vec3(0, 0.5f, 0));
    const auto path = track.Add<TweenPath>();
    path->name = "Track";
    path->nodes = {{-1, 0, 0}, {1, 0, 0}};
    const Node tram = root.AddChild("tram", DESK + Vec3(-1, 0.5f, 0));
    tram.SetActive(false);
    const auto follow = tram.Add<ObjMovePath>();
    follow->movePath = path;
    // The path is 2 long and linear, so the tram moves 0.5 a second and has covered about a
    // quarter of it when the pad is touched.
    follow->MOVE_TIME = 4;
    follow->easeType = Ease::linear;
    tram.SetActive(true);

    const auto pad = Pad();
    // Moved to the side, so that the shuttle touching the pad stays clear of the tram on its
    // track.
    pad->node.SetPosition(DESK + Vec3(0, 0.1f, 1.5f));
    pad->onSwitchMovePauseFlag = pad->onSwitchMoveStopFlag = true;
    pad->onSwitchTargetMoveStopMovePath = follow;
    pad->onSwitchMovePauseTime = 0.5f;
    pad->onSwitchMoveStopDelay = 1.5f;
    pad->node.SetActive(true);
    StepSeconds(1);
    ASSERT_TRUE(follow->IsMoveStart());

    Touch(pad->node);
    // Read after the touch, when the pause already holds; 0.4 seconds later the tram must not have
    // moved at all.
    const float pausedAt = tram.Position().x;
    StepSeconds(0.4f);
    EXPECT_EQ(tram.Position().x, pausedAt);
    // This passes the end of the half-second pause, so the tram moves again. The next second
    // passes the stop due 1.5 seconds after the touch, and that one is final.
    StepSeconds(0.3f);
    EXPECT_GT(tram.Position().x, pausedAt);
    StepSeconds(1);
    EXPECT_TRUE(follow->IsTweenStop());
    const float stoppedAt = tram.Position().x;
    StepSeconds(1);
    EXPECT_EQ(tram.Position().x, stoppedAt);
}

}  // namespace
}  // namespace brisken
