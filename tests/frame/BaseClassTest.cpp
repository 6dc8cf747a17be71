/*
 * Checks the singleton base, the timing of the state machine and the pause levels. The machine's
 * functions each append a letter to a trace, which shows what ran, how often and in what order as
 * the engine is stepped.
 */
#include "frame/SingletonCustom.h"
#include "frame/StateBaseClass.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using BaseClassTest = EngineTest;

struct Manager : SingletonCustom<Manager> {};

struct Machine : StateBaseClass {
    std::string trace;

    void Begin() { trace += 'i'; }
    void First() { trace += '1'; }
    void Second() { trace += '2'; }
    void StopWith(PAUSE_LEVEL level) { mPauseLevel = level; }
    void UseUnscaledClock() { mIsUnscaledDeltaTime = true; }
};

TEST_F(BaseClassTest, ASecondManagerDestroysItselfAndAnInactiveOneIsNotFound) {
    const Node first = Node::Create("First"), second = Node::Create("Second");
    first.SetActive(false);
    first.Add<Manager>();
    EXPECT_FALSE(Manager::Instance());

    first.SetActive(true);
    second.Add<Manager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance()->node, first);
}

TEST_F(BaseClassTest, AStateWaitsOutItsIntervalOnItsOwnClock) {
    const Ref<Machine> machine = Node::Create("Machine").Add<Machine>();
    machine->SetState({machine, &Machine::Begin}, {machine, &Machine::First});
    EXPECT_EQ(machine->trace, "i");
    Step();

    // The wait is two and a half frames. Ten steps under the machine's own pause level use up none
    // of it; on the unscaled clock it then runs out after the third step, even under ALL.
    machine->SetState({machine, &Machine::Second}, 2.5f * Time::FRAME_SECONDS, true);
    machine->StopWith(PAUSE_LEVEL::EFFECT);
    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::EFFECT);
    Step(10);
    // The clock still runs at this level, so it is the machine's own setting that holds it.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(machine->trace, "i1");

    StateBaseClass::SetPauseFlg(PAUSE_LEVEL::ALL);
    machine->UseUnscaledClock();
    Step(3);
    EXPECT_TRUE(machine->IsState({machine, &Machine::First}));
    Step(2);
    EXPECT_EQ(machine->trace, "i1i2");
    EXPECT_TRUE(machine->IsState({machine, &Machine::Second}));
}

TEST(PauseLevelTest, LevelsAddUpAndEndWithTheirGame) {
    for (int game = 0; game < 2; ++game) {
        // A new engine for each round: the second must start at NONE although the first ended
        // paused.
        Engine engine({});
        EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::NONE));
        StateBaseClass::SetPauseFlg(PAUSE_LEVEL::GAME);
        StateBaseClass::SetPauseFlg(PAUSE_LEVEL::OBJECT);
        EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::GAME));
        EXPECT_FALSE(StateBaseClass::CheckPauseFlg(PAUSE_LEVEL::ALL));
        EXPECT_EQ(Time::Scale(), 0);
    }
}

}  // namespace
}  // namespace brisken
