/*
 * Drives nodes and components through scripted frames and checks what runs, in which order and how
 * often, and what positions and angles read back. A test builds nodes, moves time on with Step or
 * StepSeconds, then reads what its own components recorded: lines in a shared list for Witness, a
 * counter for Actor. The frame counts rest on 60 steps to the second. Where an engine error is
 * expected, the test takes it from the log and compares its text.
 */
#include "support/EngineTest.h"

namespace brisken {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneTest : public EngineTest {
protected:
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    // Static, so that a Witness can write here without knowing the fixture. The list therefore
    // outlives a test, and SetUp has to empty it.
    static inline std::vector<std::string> notes;

    struct Witness : Component {
        void Note(const std::string& step) { notes.push_back(node.Name() + " " + step); }
        void OnCreate() override { Note("created"); }
        void OnEnable() override { Note("enabled"); }
        void OnStart() override { Note("started"); }
        void OnDisable() override { Note("disabled"); }
        void OnDestroy() override { Note("destroyed"); }
    };

    struct Actor : Component {
        Action everyFrame;
        Node friendNode;
        Ref<Actor> friendActor;
        int count = 0;

        void OnUpdate() override { everyFrame(); }
        void Count() { ++count; }
        void Add(int amount) { count += amount; }
        // Runs up to the wait as soon as it is started, so a count of 1 means waiting and 2 means
        // the wait is over. The wait is taken by value because a coroutine keeps such parameters
        // alive while it is suspended.
        Routine CountAround(Wait wait) {
            Count();
            co_await std::move(wait);
            Count();
        }
        Routine Twice() {
            co_await CountAround(Seconds(0.5f));
            co_await CountAround(NextFrame());
        }
        Routine HideSelf() {
            node.SetActive(false);
            co_await CountAround(NextFrame());
        }
    };

    void SetUp() override { notes.clear(); }
    static Ref<Actor> NewActor() { return Node::Create("actor").Add<Actor>(); }
};

TEST_F(SceneTest, ChildrenAreCreatedBeforeTheirParentAndStartComesLater) {
    // Callbacks hold off until this function returns: the parent's Witness is added first and yet
    // is told last, and the hidden one, switched off before the end, is told nothing, not even
    // when the tree is destroyed.
    const Node root = Instantiate([](Node parent) {
        parent.SetName("parent");
        parent.Add<Witness>();
        parent.AddChild("child").Add<Witness>();
        const Node hidden = parent.AddChild("hidden");
        hidden.Add<Witness>();
        hidden.SetActive(false);
    });
    EXPECT_THAT(Take(), ElementsAre("child created", "child enabled", "parent created", "parent enabled"));
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("child started", "parent started"));

    root.SetActive(false);
    EXPECT_FALSE(FindByType<Witness>());
    root.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child disabled", "parent disabled", "child enabled", "parent enabled"));

    root.Destroy();
    root.Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child disabled", "parent disabled", "child destroyed", "parent destroyed"));
}

TEST_F(SceneTest, AStaleHandleCostsOneCallbackEvenWhenItsSlotIsReused) {
    const auto gone = NewActor();
    const Node goneNode = gone->node;
    goneNode.Destroy();
    Step();

    // New actors may take over the freed slot. If the old handle matched by slot alone, its call
    // below would reach one of them and bring first to 1 or second to 2.
    const auto first = NewActor(), second = NewActor();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(goneNode);
    first->everyFrame = {gone, &Actor::Count};
    second->everyFrame = {second, &Actor::Count};
    Step();

    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(second->count, 1);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("empty handle")));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    const auto actor = NewActor();
    actor->StartRoutine(actor->CountAround(Seconds(1)));
    actor->CallAfter(1, {actor, &Actor::Add, 10});
    actor->CallAfter(1, {actor, &Actor::Add, 100});
    // Cancelling compares the argument too: the 100 goes and the 10 stays, so the count ends at 1
    // + 10 = 11.
    actor->CancelCall({actor, &Actor::Add, 100});
    EXPECT_EQ(actor->count, 1);

    actor->node.SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(actor->count, 11);
    actor->node.SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(actor->count, 11);
}

TEST_F(SceneTest, ARoutineThatHidesItsObjectRunsToItsNextWait) {
    const auto actor = NewActor();
    actor->StartRoutine(actor->HideSelf());
    actor->node.SetActive(true);
    Step(3);
    EXPECT_EQ(actor->count, 1);
}

TEST_F(SceneTest, NestedRoutinesWaitWholeFrames) {
    const auto actor = NewActor();
    const RoutineId id = actor->StartRoutine(actor->Twice());
    // Half a second is 30 frames, so one step more ends the first wait. In that same frame the
    // outer routine enters the second CountAround, which counts before it waits, making 3. The
    // fourth count follows a frame later.
    Step(29);
    EXPECT_EQ(actor->count, 1);
    Step();
    EXPECT_EQ(actor->count, 3);
    Step();
    EXPECT_EQ(actor->count, 4);
    EXPECT_FALSE(actor->IsRunning(id));
}

TEST_F(SceneTest, OnlyGameClockWaitsStandStillAtTimeScaleZero) {
    Time::SetScale(0);
    const std::pair<Wait, int> cases[] = {
        {Seconds(0), 2}, {RealSeconds(0.1f), 2}, {EndOfFrame(), 2}, {Seconds(0.1f), 1}, {PhysicsStep(), 1}};
    for (const auto& [wait, count] : cases) {
        const auto actor = NewActor();
        actor->StartRoutine(actor->CountAround(wait));
        EXPECT_EQ(actor->count, 1);
        Step(10);
        EXPECT_EQ(actor->count, count) << "wait kind " << static_cast<int>(wait.kind);
    }
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    const auto outsider = NewActor(), original = NewActor();
    const auto part = original->node.AddChild("part", {1, 2, 3}).Add<Actor>();
    original->friendActor = part;
    original->friendNode = outsider->node;
    part->everyFrame = {original, &Actor::Count};

    const auto copy = original->node.Clone().Get<Actor>();
    // With the original gone, a reference in the copy that still led to it would be dead. The
    // copy's count of 3 comes from its own part, which calls it once in each step.
    original->node.Destroy();
    Step(3);

    EXPECT_EQ(copy->friendActor->node.Parent(), copy->node);
    EXPECT_EQ(copy->friendActor->node.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->friendNode, outsider->node);
    EXPECT_EQ(copy->count, 3);
}

TEST_F(SceneTest, LoadingASceneSparesOnlyWhatIsKept) {
    Templates::Register("next", [](Node) {});
    const Node old = Node::Create("old"), kept = old.AddChild("kept");
    kept.KeepAcrossLoads();
    Scenes::Load("next");
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Node::Find("next"));

    EXPECT_FALSE(Instantiate("no such thing"));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("missing template")));
}

TEST_F(SceneTest, PosesComposeAndSurviveReparentingAndScaleZero) {
    const Node parent = Node::Create("parent"), child = Node::Create("child");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    // The child lies 4 along x from the parent. The parent's quarter turn lays its forward axis
    // along x and its scale halves the distance, so the world pose that SetParent keeps reads (0,
    // 0, 2) locally.
    child.SetPosition({14, 0, 0});
    child.SetParent(parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(math::FORWARD, 1e-5f));
    EXPECT_THAT(child.Scale(), IsNear(math::ONE, 1e-5f));

    parent.SetLocalScale(math::ZERO);
    child.SetPosition({1, 2, 3});
    EXPECT_EQ(child.Position(), parent.Position());
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());

    child.SetLocalPosition({NAN, 0, 0});
    EXPECT_TRUE(math::IsFinite(child.Position()));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("not finite")));
}

TEST_F(SceneTest, AnglesReadBackAsTheyWereSet) {
    const Node node = Node::Create("node");
    // A rotation alone cannot give back a pitch of 110, which equals 70 with yaw and roll turned
    // by 180. The angles have to be remembered as set, wrapped so that -90 reads 270 and 360 reads
    // 0.
    node.SetEuler({110, -90, 360});
    EXPECT_EQ(node.Euler(), Vec3(110, 270, 0));

    for (const Vec3& angles : {Vec3(30, 0, 0), Vec3(90, 40, 0), Vec3(340, 200, 135), Vec3(0, 180, 0)}) {
        node.SetRotation(math::Euler(angles));
        EXPECT_THAT(node.Euler(), IsNear(angles, 1e-2f));
    }
    node.SetEuler({30, 0, 0});
    EXPECT_LT(node.Forward().y, 0);
}

}  // namespace
}  // namespace brisken
