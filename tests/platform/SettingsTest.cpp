/*
 * Checks how Settings::Load lays a settings.ini from the data folder over the built-in values, and
 * that it refuses a name it does not know.
 */
#include "platform/Settings.h"

#include <fstream>

#include "support/EngineTest.h"

namespace brisken {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, TheDataFolderOverridesOnlyWhatItNames) {
    // The unnamed stream closes at the end of the statement, so the file is complete before Load
    // reads it. Only the first equals sign splits a line.
    std::ofstream(dataFolder.Path() + "/settings.ini") << "# mine\r\n\r\n adLinkBase=https://a.example/?x=1#top \r\n"
                                                          "iosStoreUrl =";
    const Settings settings = Settings::Load(dataFolder.Path());
    EXPECT_EQ(settings.adLinkBase, "https://a.example/?x=1#top");
    EXPECT_EQ(settings.iosStoreUrl, "");
    EXPECT_THAT(settings.androidStoreUrl, testing::StartsWith("https://"));
}

TEST_F(SettingsTest, AMisspeltNameIsRefusedWithoutShowingItsValue) {
    std::ofstream(dataFolder.Path() + "/settings.ini") << "backendKey = hunter2\n";
    EXPECT_THAT([&] { Settings::Load(dataFolder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("line 1"), testing::Not(testing::HasSubstr("hunter2")))));
}

}  // namespace
}  // namespace brisken
