/*
 * Checks what a stage object does when touched: it reveals parts, swaps a material, fails the
 * attempt, falls, rebounds harder or makes a sound. Contacts come about in two ways. Some tests
 * move the shuttle and let physics report the touch, while the rebound and sound tests call the
 * collision handlers directly to control the velocity or the timing exactly. A touch recorded by
 * ObjCollision can also serve as a switch, which ObjRigidGravity reads to let another object go.
 */
#include "challenge/ObjCollision.h"

#include "ChallengeKitFixture.h"
#include "challenge/ObjContactSound.h"

namespace brisken {
namespace {

using ObjCollisionTest = ChallengeKitTest;

TEST_F(ObjCollisionTest, TheFirstTouchShowsTheHiddenPartsAndSwapsTheMaterialAndTheSecondFails) {
    const Node box = Zone("box", {0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, false);
    box.SetActive(false);
    const Node lid = box.AddChild("lid", {0, 0.5f, 0});
    const auto face = AddMesh(box, nullptr, {.color = colors::BLACK});
    const auto touch = box.Add<ObjCollision>();
    touch->IS_BALL = touch->IS_NG_HIT_TWO = touch->isChangeMaterial = true;
    touch->objActive = {lid};
    touch->changeMesh = face;
    touch->changeMat = {.color = colors::WHITE};
    box.SetActive(true);
    Step();
    // The lid was active when built; the component hides what is listed in objActive until the
    // first touch.
    EXPECT_FALSE(lid.IsActiveSelf());

    // Each call puts the shuttle back in front of the box and sends it along +z, so every call
    // makes one separate contact.
    const auto hit = [&] {
        shuttle->node.SetPosition(DESK + Vec3(0, 0.3f, -0.6f));
        shuttle->rigid->velocity = {0, 0, 4};
        StepSeconds(0.3f);
    };
    hit();
    EXPECT_EQ(touch->CollCount(), 1);
    EXPECT_TRUE(touch->isCollision());
    // A solid contact sets isCollision and a trigger entry sets isCollider; the switch in the next
    // test shows the other case.
    EXPECT_FALSE(touch->isCollider());
    EXPECT_TRUE(lid.IsActiveSelf());
    EXPECT_EQ(face->material.color, colors::WHITE);
    EXPECT_FALSE(Scene_Challenge::IsStageOnceFailed);
    hit();
    EXPECT_EQ(touch->CollCount(), 2);
    EXPECT_TRUE(Scene_Challenge::IsStageOnceFailed);
}

TEST_F(ObjCollisionTest, AHangingObjectFallsOnceItsSwitchIsTouched) {
    const Node sensor = Zone("sensor", {1, 0.3f, 0}, {0.4f, 0.4f, 0.4f}, true);
    const auto touch = sensor.Add<ObjCollision>();
    touch->typeColl = ObjCollision::TYPE_COLL::TRIGGER_ENTER;
    touch->IS_BALL = true;

    const Node lamp = root.AddChild("lamp", DESK + Vec3(-1, 1, 0));
    lamp.SetActive(false);
    lamp.Add<BoxCollider>(Vec3(0.2f, 0.2f, 0.2f));
    const auto body = lamp.Add<RigidBody>();
    // Kinematic keeps the lamp hanging. Touching the sensor clears it, and the lamp drops until
    // its half-height of 0.1 rests on the desk.
    body->isKinematic = true;
    const auto gravity = lamp.Add<ObjRigidGravity>();
    gravity->IS_USE_GRAVITY = gravity->IS_CHECK_OBJCOLLISION = true;
    gravity->objCollision = touch;
    lamp.SetActive(true);
    StepSeconds(1);
    EXPECT_NEAR(lamp.Position().y, DESK.y + 1, 1e-4);

    shuttle->node.SetPosition(DESK + Vec3(1, 0.3f, 0));
    StepSeconds(1.5f);
    EXPECT_TRUE(touch->isCollider());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_NEAR(lamp.Position().y, DESK.y + 0.1f, 0.02);
}

TEST_F(ObjCollisionTest, TheReboundIsStrengthenedWhenTheShuttleLeaves) {
    const Node block = root.AddChild("block", DESK + Vec3(0, 1, 0));
    block.SetActive(false);
    block.Add<BoxCollider>(Vec3(0.2f, 0.2f, 0.2f));
    const auto body = block.Add<RigidBody>();
    body->useGravity = false;
    const auto gravity = block.Add<ObjRigidGravity>();
    gravity->IS_CHECK_BALL = true;
    gravity->IMPACT_UP_MAG = 3;
    block.SetActive(true);
    body->velocity = {0, 0, 1};
    Step();

    // The exit is reported by hand, so the speed going in is exactly 1 and comes out as 1 times
    // IMPACT_UP_MAG, 3. The second exit names a node that is not the shuttle and must leave the 3
    // unscaled.
    Collision leaving{.node = shuttle->node};
    gravity->OnCollisionExit(leaving);
    EXPECT_THAT(body->velocity, IsNear(Vec3(0, 0, 3), 1e-4f));
    leaving.node = root;
    gravity->OnCollisionExit(leaving);
    EXPECT_THAT(body->velocity, IsNear(Vec3(0, 0, 3), 1e-4f));
}

using ObjContactSoundTest = ChallengeKitTest;

TEST_F(ObjContactSoundTest, AnObjectIsQuietAtFirstAndWithinItsIntervalAndFromSlowBodies) {
    const Node cup = root.AddChild("cup", DESK);
    const auto sound = cup.Add<ObjContactSound>();
    sound->objType = ObjContactSound::ObjType::GLASS;
    const Collision desk{.node = root};
    const auto heard = [&](const Collision& contact) {
        // Silences the previous contact's sound, which could otherwise still be playing and be
        // taken for a new one.
        audio->SeStop();
        sound->OnCollisionEnter(contact);
        Step();  // a sound starts on the frame after it is asked for
        return audio->IsSePlaying(Se::SE_OBJ_CONTACT_GLASS);
    };

    StepSeconds(0.3f);
    EXPECT_FALSE(heard(desk));
    StepSeconds(0.3f);
    EXPECT_TRUE(heard(desk));
    Step(3);
    EXPECT_FALSE(heard(desk));
    StepSeconds(0.1f);
    EXPECT_TRUE(heard(desk));
    // Lets the interval run out, so that the silence that follows can be put down to the shuttle's
    // speed.
    StepSeconds(0.2f);

    // This speed is about 0.64 and stays quiet, while 1 is heard, so the threshold lies between
    // them.
    shuttle->rigid->velocity = {0, 0.5f, 0.4f};
    EXPECT_FALSE(heard({.node = shuttle->node}));
    shuttle->rigid->velocity = {0, 1, 0};
    EXPECT_TRUE(heard({.node = shuttle->node}));
}

}  // namespace
}  // namespace brisken
