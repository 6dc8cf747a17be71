#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/MatchTest.h"
#include "practice/minigame/MiniGameManager.h"
#include "practice/minigame/Scene_MiniGame.h"
#include "practice/tutorial/TutorialManager.h"
#include "rally/field/DeskScript.h"
#include "rally/field/MainFieldManager.h"
#include "rally/field/StageScript.h"
#include "rally/templates/stages/places/Places.h"

namespace brisken {
namespace {

using stages::Model;

// A tall phone, the reference screen and a tablet. The first two show the 3D view at one aspect, inside bands.
struct ScreenSize {
    int width, height;
};
constexpr ScreenSize SCREENS[] = {{750, 1334}, {1080, 2340}, {768, 1024}};

// Runs the check at each screen size in turn, and leaves the first.
void AtEachScreen(const std::function<void(ScreenSize)>& check) {
    for (const ScreenSize screen : SCREENS) {
        Engine::Get().Resize(screen.width, screen.height);
        check(screen);
    }
    Engine::Get().Resize(SCREENS[0].width, SCREENS[0].height);
}

// Furniture and buildings may run on beyond the edges as walls do; smaller things, and low ones such as mats, may not.
bool IsProp(const Model::Part& part) {
    const Vec3 size = part.bounds.size * part.place.scale;
    return size.y <= 3 && (std::max(size.x, size.z) <= 2 || size.y <= 1);
}

std::array<Vec3, 8> Corners(Vec3 low, Vec3 high) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
    return corners;
}

std::array<Vec3, 8> WorldCorners(Node frame, const Model::Part& part) {
    const Quat turn = math::Euler(part.place.turn);
    std::array<Vec3, 8> corners = Corners(part.bounds.Min(), part.bounds.Max());
    for (Vec3& corner : corners) corner = frame.ToWorld(part.place.at + turn * (corner * part.place.scale));
    return corners;
}

// Empty when the box is wholly in the camera's view or wholly out of it; otherwise where it lies on the screen.
std::optional<Rect> CutByEdge(const Camera& camera, const std::array<Vec3, 8>& corners) {
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Vec2 viewLow = Vec2(camera.viewport.x, camera.viewport.y) * screen;
    const Vec2 viewHigh = viewLow + Vec2(camera.viewport.width, camera.viewport.height) * screen;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    int behind = 0;
    for (const Vec3& corner : corners) {
        const Vec3 point = camera.WorldToScreen(corner);
        behind += point.z <= camera.nearClip;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    const bool isOut =
        behind == 8 || high.x <= viewLow.x || low.x >= viewHigh.x || high.y <= viewLow.y || low.y >= viewHigh.y;
    const bool isIn =
        behind == 0 && glm::all(glm::greaterThanEqual(low, viewLow)) && glm::all(glm::lessThanEqual(high, viewHigh));
    if (isOut || isIn) return {};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

class StageFramingTest : public MatchTest {
protected:
    struct Recipe {
        std::string name;
        stages::Place::Recipe build;
    };

    static std::vector<Recipe> RecipesOf(const stages::Place& place) {
        std::vector<Recipe> recipes{{fmt::format("{}", place.id), place.build}};
        for (size_t no = 0; no < place.patterns.size(); ++no)
            recipes.push_back({fmt::format("{} pattern {}", place.id, no), place.patterns[no]});
        return recipes;
    }

    // What a recipe stands and puts, in the frame of its stage's scenery.
    static std::vector<Model::Part> PropsOf(stages::Place::Recipe recipe, bool isTwoPeople) {
        const Node scratch = Instantiate([](Node) {});
        stages::Scenery set;
        set.node = scratch;
        recipe(set);
        scratch.Destroy();
        std::vector<Model::Part> parts = set.solid.parts;
        if (!isTwoPeople) parts.insert(parts.end(), set.singleOnlyParts.begin(), set.singleOnlyParts.end());
        std::erase_if(parts, [](const Model::Part& part) { return !IsProp(part); });
        return parts;
    }

    // At each screen size, through the camera as it now stands.
    static void ExpectFramed(std::string_view view, const Camera& camera, const std::vector<stages::Place>& places,
                             bool isTwoPeople = false) {
        const Node frame = FindByType<StageScript>()->node.FindChild("Scenery");
        AtEachScreen([&](ScreenSize screen) {
            for (const stages::Place& place : places) {
                for (const auto& [name, build] : RecipesOf(place)) {
                    for (const Model::Part& part : PropsOf(build, isTwoPeople)) {
                        const auto cut = CutByEdge(camera, WorldCorners(frame, part));
                        EXPECT_FALSE(cut)
                            << fmt::format("{} at {}x{}: {} at ({}, {}, {}) lies across the edge, at {}, {} {}x{}",
                                           view, screen.width, screen.height, name, part.place.at.x, part.place.at.y,
                                           part.place.at.z, cut->x, cut->y, cut->width, cut->height);
                    }
                }
            }
        });
    }

    static std::vector<stages::Place> Classroom() { return {stages::Places().front()}; }
};

// Two people see the whole match from above, so nothing moves the camera off what it shows.
TEST_F(StageFramingTest, TwoPeopleSeeEachPropWholeOrNotAtAll) {
    Enter(Mode::MULTI, 2);
    WaitForServe();
    ExpectFramed("from above", *CAC::MFM()->StageCamera(), stages::Places(), true);
}

TEST_F(StageFramingTest, TheTutorialAndTheRouletteSeeEachPropWholeOrNotAtAll) {
    GoTo(SceneType::TUTORIAL);
    StepSeconds(1);
    ExpectFramed("the tutorial", *FindByType<TutorialManager>()->stageCamera, Classroom());

    GoTo(SceneType::TITLE);
    Prefs::DeleteKey(Scene_MiniGame::PREF_MINIGAME_SAVE_TIME);
    GoTo(SceneType::MINI_GAME);
    StepSeconds(1);
    const Camera& camera = *FindByType<MiniGameManager>()->camera;
    ExpectFramed("the roulette's start", camera, Classroom());
    driver->Tap("ClickStartButton");
    driver->WaitUntil(
        [] { return FindByType<MiniGameManager>()->GetPlayState() == MiniGameManager::PlayState::ROULETTE; });
    StepSeconds(1);
    ExpectFramed("the roulette's spin", camera, Classroom());
}

// The camera holds still while the player serves. The props on the desk are scattered anew for each area.
TEST_F(StageFramingTest, ThePropsOnTheDeskAreSeenWholeAtTheServe) {
    Enter(Mode::SINGLE);
    WaitForServe();
    StepSeconds(3);
    const Camera& camera = *CAC::MFM()->StageCamera();
    const auto desk = CAC::MFM()->Desk();
    for (int area = 0; area < 20; ++area) {
        AtEachScreen([&](ScreenSize screen) {
            for (const Node& prop : desk->arrayAreaObj) {
                const Bounds box = prop.Get<BoxCollider>()->WorldBounds();
                const auto cut = CutByEdge(camera, Corners(box.Min(), box.Max()));
                EXPECT_FALSE(cut) << fmt::format("at {}x{}: {} lies across the edge", screen.width, screen.height,
                                                 prop.Name());
            }
        });
        CAC::MFM()->SetDropDeskObj();
        Step();
    }
}

}  // namespace
}  // namespace brisken
