/*
 * Runs FindFaults() on real files: each test writes one small source file into a temporary folder
 * and looks at the faults that come back. The headers named in the includes do not exist there and
 * need not, since the rules judge only the include's text and the path of the file that holds it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "layers/LayerRules.h"
#include "support/TempFolder.h"

namespace brisken::layers {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A source folder holding one file of the given text.
class OneFile {
public:
    // The name may contain folders, and they matter, because the path decides the layer. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // Faults() reads it.
    OneFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(folder.Path()) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::vector<Fault> Faults() const { return FindFaults(folder.Path()); }

private:
    TempFolder folder;
};

struct Case {
    const char* file;
    const char* include;
    bool allowed;
};

TEST(LayerRulesTest, IncludesPointDownTheTable) {
    // Some rows show more than plain order. Data, layer 3, may not use backend, layer 1, although
    // it is lower. A match header may use rally's because rank 1 is above rank 0, but not the
    // other way round. Menus and promotion are both unranked and tie at 3, so neither's headers
    // may use the other's. platform/backend/ counts as platform, since a folder must match from
    // the start of the path.
    const Case cases[] = {
        {"engine/render/Mesh.cpp", "#include \"engine/core/Math.h\"", true},
        {"engine/render/Mesh.cpp", "#include \"rally/CAC.h\"", false},
        {"engine/render/Mesh.cpp", "#include \"platform/Settings.h\"", false},
        {"backend/Store.cpp", "#include \"platform/Settings.h\"", false},
        {"platform/Settings.cpp", "#include \"backend/Store.h\"", true},
        {"data/Define.cpp", "#include \"platform/Settings.h\"", true},
        {"data/Define.cpp", "#include \"backend/Store.h\"", false},
        {"data/Regions.cpp", "#include \"online/client/OnlineUserData.h\"", false},
        {"data/Define.cpp", "#include \"frame/DM.h\"", false},
        {"frame/SceneManager.cpp", "#include \"data/GameSaveData.h\"", true},
        {"frame/SceneManager.cpp", "#include \"match/PauseManager.h\"", false},
        {"frame/SoundManager.cpp", "#include \"app/Game.h\"", false},
        {"match/Result.cpp", "#include \"menus/Scene_Help.h\"", true},
        {"match/Result.h", "#include \"rally/racket/Racket.h\"", true},
        {"rally/CAC.h", "#include \"match/LayoutManager.h\"", false},
        {"menus/Thumbnail.h", "#include \"promotion/AdManager.h\"", false},
        {"app/Game.cpp", "#include \"devtools/DebugManager.h\"", true},
        {"menus/Thumbnail.cpp", "#include <SDL2/SDL.h>", false},
        {"frame/TouchManager.cpp", "#include <btBulletDynamicsCommon.h>", false},
        {"data/Prefs.cpp", "#include <sqlite3.h>", false},
        {"engine/storage/Prefs.cpp", "#include <sqlite3.h>", true},
        {"platform/backend/Http.cpp", "#include <httplib.h>", true},
        {"match/Result.cpp", "#include <vector>", true},
        {"match/Result.cpp", "#include \"../rally/CAC.h\"", false},
    };
    for (const Case& c : cases) {
        const OneFile tree(c.file, std::string("// a file\n") + c.include + "\n");
        EXPECT_EQ(tree.Faults().empty(), c.allowed) << c.file << ": " << c.include;
    }
}

TEST(LayerRulesTest, AFaultNamesFileLineAndInclude) {
    const OneFile tree("engine/core/Probe.cpp", "#include <vector>\n\n  #  include \"rally/CAC.h\"  // why not\n");
    const std::vector<Fault> faults = tree.Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults[0].Describe(), HasSubstr("engine/core/Probe.cpp:3: "));
    EXPECT_THAT(faults[0].reason, HasSubstr("\"rally/CAC.h\""));
}

TEST(LayerRulesTest, AFileOutsideTheFoldersIsNamed) {
    const OneFile tree("loose.cpp", "int x;\n");
    EXPECT_THAT(tree.Faults(), ElementsAre(::testing::Field(&Fault::file, "loose.cpp")));
}

}  // namespace
}  // namespace brisken::layers
