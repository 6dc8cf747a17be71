#include "OnlineLobbyFixture.h"
#include "engine/ui/Text.h"
#include "online/screens/OnlineUser.h"

namespace brisken {
namespace {

using OnlineUserAbroadTest = OnlineLobbyTest;

// A stored prefecture number has one more value than the prefectures: abroad, which the map also knows.
TEST(OnlineUserAddress, OnePastThePrefecturesIsAbroadAndBeyondEitherEndIsTheFirst) {
    const std::pair<int, std::string_view> cases[] = {
        {-1, "北海道"}, {0, "北海道"}, {46, "沖縄"}, {47, "海外"}, {48, "北海道"}, {1000, "北海道"},
    };
    for (const auto& [address, word] : cases) EXPECT_EQ(OnlineUser::AddressText(address), word) << address;
}

TEST_F(OnlineUserAbroadTest, ARivalAbroadShowsAbroadOnTheLobbyCard) {
    OnlineUserData& rival = *scene->rivalData;
    FillRecord(rival, "traveller", 3, 4);
    rival.address = 47;
    OpenLobby();
    main->rivalUser->node.SetActive(true);
    main->SetRivalData();
    Step(10);
    EXPECT_EQ(main->rivalUser->address, 47);
    EXPECT_EQ(main->rivalUser->textAddress->GetText(), "海外");
}

}  // namespace
}  // namespace brisken
