/*
 * Runs the script's `backend status` command through the driver, then opens the game's store file
 * apart from the game, so that the checks see what reached the disk. One test sets both platforms
 * and then one alone. The other plays lines with a missing or wrong part, each of which must
 * throw.
 */
#include "backend/Store.h"
#include "platform/backend/BackendClient.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

// The script's backend command, on the game's own store.
class DriverBackendTest : public GameTest {
protected:
    backend::Fields Status() {
        backend::Store store(dataFolder.Path() + "/" + BackendClient::STORE_FILE);
        const backend::Reply found = store.Find(backend::Query("ServerData").Limit(1));
        // With no record the Fields are empty, so the expectations fail instead of front() running
        // on an empty list.
        return found.records.empty() ? backend::Fields{} : found.records.front().fields;
    }
};

TEST_F(DriverBackendTest, SetsTheStatusOfTheGamesStoreForEveryPlatformOrOne) {
    Play(R"(backend status --status info --message "18時までメンテナンス中です" --version 3)");
    backend::Fields fields = Status();
    for (const char* platform : {"android", "iOS"}) {
        EXPECT_EQ(fields[std::string(platform) + "_status"], backend::Value(1)) << platform;
        EXPECT_EQ(fields[std::string(platform) + "_message"],
                  backend::Value(std::string("18時までメンテナンス中です")));
        EXPECT_EQ(fields[std::string(platform) + "_version"], backend::Value(3));
    }

    // Moves iOS from 1 to 2; android must keep the 1 of the first command.
    Play("backend status --status stop --platform iOS");
    fields = Status();
    EXPECT_EQ(fields["iOS_status"], backend::Value(2));
    EXPECT_EQ(fields["android_status"], backend::Value(1)) << "left as it was";
}

TEST_F(DriverBackendTest, RefusesWhatItCannotSet) {
    for (const char* line :
         {"backend", "backend status", "backend stop", "backend status --status maybe", "backend status --message",
          "backend status --version two", "backend status --platform windows", "backend status --colour red"}) {
        EXPECT_THROW(Play(line), DriveError) << line;
    }
}

}  // namespace
}  // namespace brisken
