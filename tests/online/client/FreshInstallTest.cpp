#include <set>
#include <string>
#include <variant>

#include "backend/Seed.h"
#include "engine/core/Time.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/OnlineProfile.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

using FreshInstallTest = GameTest;

TEST_F(FreshInstallTest, PlaysAPracticeRivalWithNothingSetUp) {
    const auto network = ZedovNetwork::Instance();
    auto result = ZedovNetwork::RESULT::FALSE;
    const auto keep = [&](ReturnData data) { result = data.result; };
    const auto succeeds = [&] {
        StepSeconds(4);
        return std::exchange(result, ZedovNetwork::RESULT::FALSE) == ZedovNetwork::RESULT::SUCCESS;
    };
    StepSeconds(4);  // the title asks for the time itself

    network->CallSignUp("はじめて", 0, 0, 0, 10, 0, 0, 0, 0, 1, 0, 0, 0, keep);
    ASSERT_TRUE(succeeds());
    EXPECT_NEAR((network->GetClock() - Time::UtcNow().AddHours(9)).TotalSeconds(), 0, 0.1);
    network->CallFindRival(keep);
    ASSERT_TRUE(succeeds());
    network->CallBattleResult(ZedovNetwork::BATTLE_RESULT::WIN, keep);
    ASSERT_TRUE(succeeds());

    Restart();
    StepSeconds(4);
    ZedovNetwork::Instance()->CallLogin(keep);
    ASSERT_TRUE(succeeds());
    EXPECT_EQ(ZedovNetwork::Instance()->myData.battleWin, 1);
}

// A practice rival is met by its name: each has one of its own, and none is the navigator girl's, ひなた on her name
// tag, nor one that the profile page offers a new player.
TEST(PracticeRivalsTest, EachHasANameThatNoOneElseInTheGameBears) {
    std::set<std::string> names;
    for (const backend::Change& rival : backend::PracticeRivals({}))
        names.insert(std::get<std::string>(rival.set.at("userName")));
    EXPECT_EQ(names.size(), 47u);
    EXPECT_FALSE(names.contains("ひなた"));
    for (const auto& offered : {OnlineProfile::BoyName, OnlineProfile::GirlName}) {
        for (const std::string_view name : offered) EXPECT_FALSE(names.contains(std::string(name))) << name;
    }
}

}  // namespace
}  // namespace brisken
