/*
 * Checks how the hour of day picks one of four light set-ups. The first test calls LightOfHour
 * directly at both sides of each change; the others start a copy of the bench's light with a
 * chosen hour and read which node is active and which Check method answers true.
 */
#include "engine/core/Time.h"
#include "gacha/GachaBenchTest.h"
#include "gacha/GachaLight.h"

namespace brisken {
namespace {

using LIGHT = GachaLight::LIGHT_TYPE;

TEST(GachaLightHourTest, EachHourHasItsLightAndTheEdgesFallAsTheClockTurns) {
    const std::pair<int, LIGHT> hours[] = {
        {4, LIGHT::NIGHT},    {5, LIGHT::MORNING},  {10, LIGHT::MORNING}, {11, LIGHT::NOON},  {15, LIGHT::NOON},
        {16, LIGHT::EVENING}, {18, LIGHT::EVENING}, {19, LIGHT::NIGHT},   {23, LIGHT::NIGHT}, {0, LIGHT::NIGHT},
    };
    for (const auto& [hour, light] : hours) EXPECT_EQ(GachaLight::LightOfHour(hour), light) << hour;
}

class GachaLightTest : public GachaBenchTest {
protected:
    // A fresh light, started at the developer's hour.
    Ref<GachaLight> StartAt(int hour) {
        const Node lights = Piece<GachaLight>()->node.Clone();
        const auto light = lights.Get<GachaLight>();
        // Both fields are set before the first frame of the copy, since the light is chosen when
        // it starts; set after the Step they would come too late.
        light->debugFlg = true;
        light->debugHour = hour;
        Step();
        return light;
    }
    static std::vector<bool> Shown(const GachaLight& light) {
        return {light.morningLight.IsActiveSelf(), light.noonLight.IsActiveSelf(), light.eveningLight.IsActiveSelf(),
                light.nightLight.IsActiveSelf()};
    }
    // Same order as Shown, so that one expected row serves for both.
    static std::vector<bool> Flags(const GachaLight& light) {
        return {light.CheckMorning(), light.CheckNoon(), light.CheckEvening(), light.CheckNight()};
    }
};

TEST_F(GachaLightTest, OnlyTheSetUpOfTheHourShowsAndItsFlagIsSet) {
    const std::pair<int, std::vector<bool>> cases[] = {
        {6, {true, false, false, false}},
        {13, {false, true, false, false}},
        {17, {false, false, true, false}},
        {2, {false, false, false, true}},
    };
    for (const auto& [hour, shown] : cases) {
        const Ref<GachaLight> light = StartAt(hour);
        EXPECT_EQ(Shown(*light), shown) << hour;
        EXPECT_EQ(Flags(*light), shown) << hour;
    }
}

TEST_F(GachaLightTest, AnHourOffTheClockFaceGivesWayToTheClock) {
    const LIGHT clock = GachaLight::LightOfHour(Time::Now().Hour());
    // The valid hours run from 0 to 23, so 24 and -1 are the nearest ones outside.
    for (const int hour : {24, -1, 99}) {
        const Ref<GachaLight> light = StartAt(hour);
        std::vector<bool> expected(4, false);
        // The enum value serves as the index, so the order of LIGHT_TYPE must match that of Shown:
        // morning, noon, evening, night.
        expected[static_cast<int>(clock)] = true;
        EXPECT_EQ(Shown(*light), expected) << hour;
    }
}

}  // namespace
}  // namespace brisken
