#include "engine/storage/Prefs.h"
#include "online/client/OnlineTest.h"

namespace brisken {
namespace {

using Net = ZedovNetwork;
using STATUS = Net::SERVER_STATUS;

backend::Fields Status(STATUS status, const std::string& message) {
    return {{"android_status", static_cast<int>(status)}, {"android_message", message}};
}

TEST_P(OnlineTest, NoticeReadOnceNoLongerEndsTheChainButAStopOrAnotherNoticeDoes) {
    SetServerData(Status(STATUS::INFO, ""));
    EXPECT_EQ(Call(&Net::CallTime), RESULT::SERVER_INFO);

    SetServerData(Status(STATUS::INFO, "18時までメンテナンス中です"));
    EXPECT_EQ(TrySignUp("わたし", 12), RESULT::SERVER_INFO);
    EXPECT_FALSE(Prefs::HasKey(Net::DEFINE_SIGN_UP));
    network->ReadServerMessage(reply.serverData.message);
    EXPECT_EQ(TrySignUp("わたし", 12), RESULT::SUCCESS);
    EXPECT_TRUE(network->clock.startClockFlg);
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SUCCESS);

    SetServerData(Status(STATUS::INFO, "新しいお知らせ"));
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SERVER_INFO);
    SetServerData(Status(STATUS::STOP, "18時までメンテナンス中です"));
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SERVER_STOP);

    // Read in the last run only.
    SetServerData(Status(STATUS::INFO, "18時までメンテナンス中です"));
    StartDevice("phone");
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SERVER_INFO);
}

}  // namespace
}  // namespace brisken
