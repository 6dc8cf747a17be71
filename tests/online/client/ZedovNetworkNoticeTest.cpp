/*
 * Checks that a server notice ends a request chain until the player has read it, and that the
 * client drives a busy dialog which can be seen. Notices are written straight into the ServerData
 * record, and the result of the next call tells whether the chain went on.
 */
#include "engine/storage/Prefs.h"
#include "online/client/OnlineTest.h"
#include "online/screens/OnlineAccessDialog.h"

namespace brisken {
namespace {

using Net = ZedovNetwork;
using STATUS = Net::SERVER_STATUS;

backend::Fields Status(STATUS status, const std::string& message) {
    return {{"android_status", static_cast<int>(status)}, {"android_message", message}};
}

TEST_P(OnlineTest, NoticeReadOnceNoLongerEndsTheChainButAStopOrAnotherNoticeDoes) {
    SetServerData(Status(STATUS::INFO, ""));
    // Even an empty notice ends the chain.
    EXPECT_EQ(Call(&Net::CallTime), RESULT::SERVER_INFO);

    SetServerData(Status(STATUS::INFO, "18時までメンテナンス中です"));
    EXPECT_EQ(TrySignUp("わたし", 12), RESULT::SERVER_INFO);
    // The chain ended before the account was made.
    EXPECT_FALSE(Prefs::HasKey(Net::DEFINE_SIGN_UP));
    network->ReadServerMessage(reply.serverData.message);
    EXPECT_EQ(TrySignUp("わたし", 12), RESULT::SUCCESS);
    EXPECT_TRUE(network->clock.startClockFlg);
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SUCCESS);

    SetServerData(Status(STATUS::INFO, "新しいお知らせ"));
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SERVER_INFO);
    SetServerData(Status(STATUS::STOP, "18時までメンテナンス中です"));
    // This text was read above as a notice, but having read it does not get past a stop.
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SERVER_STOP);

    // Read in the last run only.
    SetServerData(Status(STATUS::INFO, "18時までメンテナンス中です"));
    // What has been read is kept by the running client, not stored, so the same notice stops the
    // chain again.
    StartDevice("phone");
    EXPECT_EQ(Call(&Net::CallLogin), RESULT::SERVER_INFO);
}

// Another scene keeps a busy dialog of its own, hidden with its page, after the client has driven it.
TEST_P(OnlineTest, BusyDialogIsLookedForAgainWhenTheKeptOneIsHidden) {
    const auto makeDialog = [](Node parent) {
        const auto dialog = parent.AddChild("Busy").Add<OnlineAccessDialog>();
        dialog->dialog = dialog->node.AddChild("Plain");
        dialog->Hide();
        return dialog;
    };
    Node tournament = Node::Create("Tournament");
    const auto hidden = makeDialog(tournament);
    network->CallTime({});
    Step(5);
    EXPECT_TRUE(hidden->IsShow());
    Step(4 * Time::FRAME_RATE);
    // The dialog must have closed by itself before its page is hidden.
    ASSERT_FALSE(network->GetAccessFlg() || hidden->IsShow());

    // The first dialog still exists but its page is inactive, so the client has to look for
    // another one.
    tournament.SetActive(false);
    const auto online = makeDialog(Node::Create("Online"));
    network->CallTime({});
    Step(5);
    EXPECT_TRUE(online->IsShow());
    EXPECT_FALSE(hidden->IsShow());
    Step(4 * Time::FRAME_RATE);
    EXPECT_FALSE(network->GetAccessFlg() || online->IsShow());
}

}  // namespace
}  // namespace brisken
