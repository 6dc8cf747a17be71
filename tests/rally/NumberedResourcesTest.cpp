/*
 * Collects the template names that the game's tables and enumerations can form from a number,
 * builds them, and checks the pictures and textures that the results draw with. Rackets and stages
 * are built one by one inside the test, because their scripts hold more to check; on the way their
 * data adds names to the sets of effects and desk parts. Those sets drop duplicates and must be
 * full before ExpectEachBuildsWhole goes through them. Faults logged during all of this are read
 * once, at the very end.
 */
#include <set>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "data/ResourceName.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/Sprite.h"
#include "rally/field/StageScript.h"
#include "rally/racket/RacketScript.h"
#include "rally/templates/RallyTemplates.h"
#include "rally/templates/rackets/RacketTemplates.h"
#include "rally/templates/stages/StageTemplates.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

constexpr int COLOR_COUNT = static_cast<int>(GameSaveData::RACKET_COLOR_TYPE::MAX);
constexpr int HIT_EFFECT_COUNT = 18;  // the range a row's hit effect may take
constexpr int NET_COUNT = 2;          // a boss gets net 1, everyone else net 0
// Used for each of the three subsets, so numbers 0 to 4 are built for normal, science and craft
// alike.
constexpr int DESK_ACCESSORY_COUNT = 5;

constexpr const char* TRAIL = "Trail/Trail_";

// Adds no separator or padding, so the path must bring its own underscore: TRAIL with 2 gives
// "Trail/Trail_2".
std::string Numbered(std::string_view path, int no) {
    return std::string(path) + std::to_string(no);
}

// A template is only as good as the pictures and textures that its tree draws with.
void ExpectEverythingItDraws(Node root) {
    for (const auto& mesh : root.GetAllInChildren<MeshRenderer>()) {
        // ExpectMeshTexture does its own reporting, so unlike the sprites below it needs no EXPECT
        // here. Empty names are passed over in both loops.
        if (!mesh->material.texture.empty()) PictureLibrary::Get().ExpectMeshTexture(mesh->material.texture);
    }
    for (const auto& sprite : root.GetAllInChildren<Sprite>()) {
        if (!sprite->Picture().empty()) {
            EXPECT_TRUE(pictures::Exists(sprite->Picture())) << sprite->Picture();
        }
    }
}

// A name that cannot be built ends this function through ASSERT_TRUE, but not its caller. Callers
// therefore wrap the call in ASSERT_NO_FATAL_FAILURE, which ends the test too.
void ExpectEachBuildsWhole(const std::set<std::string>& names) {
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Node root = Instantiate(name);
        ASSERT_TRUE(root);
        ExpectEverythingItDraws(root);
        root.Destroy();
    }
}

// Every number that a table, a stored choice or a match set-up can turn into a template name. A missing template,
// picture or texture is a fault, which fails the test.
TEST(NumberedResourcesTest, EveryNumberedResourceThatTheTablesCanAskForExists) {
    // Declared before the engine, so that it is destroyed after it and the data folder outlasts
    // its user.
    TempFolder data;
    Engine engine({.dataFolder = data.Path(), .seed = 1});
    RegisterRallyTemplates();

    // Indexed by racket number further down, so the test stops here if the list and the table
    // differ in length.
    const auto racketNames = RacketResourceNames();
    ASSERT_EQ(std::ssize(racketNames), GameDataParams::GetRacketNum());
    std::set<int> rackets;
    std::map<int, std::set<int>> colorsAskedFor;
    // Fills both containers together, so a racket in the first has at least one colour in the
    // second. The rbegin() further down relies on that, as it must not be called on an empty set.
    const auto askFor = [&](int no, int color) {
        EXPECT_TRUE(no >= 0 && no < GameDataParams::GetRacketNum()) << "racket " << no;
        EXPECT_TRUE(color >= 0 && color < COLOR_COUNT) << "racket " << no << " colour " << color;
        rackets.insert(no);
        colorsAskedFor[no].insert(color);
    };
    // This already asks for each racket in each colour. The loops after it can add nothing new as
    // long as their numbers are in range; their worth is the range checks in askFor.
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
        for (int color = 0; color < COLOR_COUNT; ++color) askFor(no, color);
    }
    for (int area = 0; area < GameDataParams::AREA_NUM; ++area) {
        askFor(GameDataParams::arraySingleModeCpuUseRacket[area],
               GameDataParams::arraySingleModeCpuUseRacketColor[area]);
    }
    for (const auto& pool : GameDataParams::CPU_CLUB_LIST()) {
        for (int no : pool) askFor(no, 0);
    }
    for (const auto& [no, wins] : GameDataParams::RACKET_UNLOCK_NEED_NUM) askFor(no, 0);
    for (const auto& [no, wins] : GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM) askFor(no, 0);

    std::set<std::string> effects{ResourceName::EFFECT_WAVE,
                                  ResourceName::EFFECT_SMASH_WAVE,
                                  ResourceName::EFFECT_CRASH_WAVE,
                                  ResourceName::EFFECT_SMASH,
                                  ResourceName::EFFECT_YOUR_SERVE,
                                  "EffectBoss",
                                  "AppearEffect"};
    // Built for the whole range, whether or not a row uses the number.
    for (int no = 0; no < HIT_EFFECT_COUNT; ++no) effects.insert(Numbered(ResourceName::EFFECT_RECEIVE, no));
    for (int no : rackets) {
        SCOPED_TRACE(racketNames[no].resName);
        const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
        const Node model = Instantiate(racketNames[no].resName);
        ASSERT_TRUE(model);
        ExpectEverythingItDraws(model);
        // The set of colours is ordered, so its last entry is the highest one asked for. If that
        // is 2, the list must have at least 3 materials.
        const auto script = model.Get<RacketScript>();
        // Beyond its list a racket would silently wear colour 0.
        EXPECT_GT(std::ssize(script->colorMaterial), *colorsAskedFor[no].rbegin());
        // The walk over the model sees just the materials that its meshes wear now, so the other
        // colours are checked from the list.
        for (const Material& color : script->colorMaterial) {
            if (!color.texture.empty()) PictureLibrary::Get().ExpectMeshTexture(color.texture);
        }
        EXPECT_LT(row.hitEffect, HIT_EFFECT_COUNT);
        effects.insert(Numbered(ResourceName::EFFECT_RECEIVE, row.hitEffect));
        for (const auto trail : row.ballTrailColor) effects.insert(Numbered(TRAIL, static_cast<int>(trail)));
        model.Destroy();
    }
    // THREE is itself a trail, hence <=, whereas the loops that end at a MAX stop before it.
    for (int no = 0; no <= static_cast<int>(GameDataParams::BallTrailColorType::THREE); ++no) {
        effects.insert(Numbered(TRAIL, no));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectEachBuildsWhole(effects));

    // The stage list's order is the stage number that menus store and the bosses' court table names.
    const auto stages = StageList();
    ASSERT_EQ(std::ssize(stages), GameDataParams::DESK_NUM);
    // A court number is an index into the stage list, so it must stay below the list's length.
    for (int courtNo : GameDataParams::arraySingleModeCourtNo) EXPECT_LT(courtNo, std::ssize(stages));
    std::set<std::string> deskParts{ResourceName::DESK_GRAFFITI};
    for (int no = 0; no < NET_COUNT; ++no) deskParts.insert(Numbered(ResourceName::NET, no));
    for (int no = 0; no < static_cast<int>(GameDataParams::DeskType::MAX); ++no) {
        deskParts.insert(Numbered(ResourceName::DESK, no));
    }
    for (const char* subset :
         {ResourceName::DESK_SUBSET_NORMAL, ResourceName::DESK_SUBSET_SCIENCE, ResourceName::DESK_SUBSET_CRAFT}) {
        for (int no = 0; no < DESK_ACCESSORY_COUNT; ++no) deskParts.insert(Numbered(subset, no));
    }
    // A set, so stages that share a desk count once. Its size at the end shows whether each desk
    // type is used by some stage.
    std::set<GameDataParams::DeskType> deskTypes;
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.resName);
        EXPECT_TRUE(pictures::Exists(stage.thumbnail));
        const Node root = Instantiate("Stage/" + stage.resName);
        ASSERT_TRUE(root);
        const auto script = root.Get<StageScript>();
        deskTypes.insert(script->DeskType());
        // A stage's own desk and net go in as well, so a number outside the loops above would
        // still be tried.
        deskParts.insert(Numbered(ResourceName::DESK, static_cast<int>(script->DeskType())));
        deskParts.insert(Numbered(ResourceName::NET, script->NetNo()));
        EXPECT_TRUE(pictures::Exists(script->CourtSprite()));
        PictureLibrary::Get().ExpectMeshTexture(script->FloorMaterial().texture);
        ExpectEverythingItDraws(root);
        // The walk over the stage ran before these were built, so each pattern is walked by itself
        // once it stands at the anchor.
        for (const Template& pattern : script->OBJECT_PATTERN_LIST) {
            ExpectEverythingItDraws(Instantiate(pattern, script->OBJECT_ANCHOR));
        }
        root.Destroy();
    }
    EXPECT_EQ(deskTypes.size(), static_cast<size_t>(GameDataParams::DeskType::MAX));
    ASSERT_NO_FATAL_FAILURE(ExpectEachBuildsWhole(deskParts));
    // Runs one frame before the faults are read, so that a fault raised in that frame counts too.
    engine.Step();
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisken
