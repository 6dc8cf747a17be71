/*
 * Answers questions about the scene, its fade and its layers from the SceneManager singleton, with
 * a fixed fallback while that does not exist.
 */
#include <algorithm>

#include "driver/ScreenReader.h"
#include "frame/SceneManager.h"

namespace brisken::screen_reader {
namespace {

constexpr std::string_view NO_SLOT = "SPLASH";
// clang-format off
constexpr std::string_view SCENE_NAMES[] = {
    "TITLE", "AREA_SELECT", "CHALLENGE_SELECT", "RACKET_SELECT", "MULTI_MENU", "DOUBLES_TYPE_SELECT", "DESK_SELECT",
    "CLUB_SELECT", "MAIN_GAME", "CHALLENGE", "ONLINE_BATTLE", "GACHA", "TUTORIAL", "TORMUND", "EVENT_SELECT",
    "TOURNAMENT", "MINI_GAME",
};
// clang-format on
static_assert(std::size(SCENE_NAMES) == SceneManager::SCENE_COUNT);

}  // namespace

std::string SceneName() {
    if (!SceneManager::Exists()) return std::string(NO_SLOT);
    // The enum's value is the index, so SCENE_NAMES must follow the enum's order. The
    // static_assert checks only the count: two swapped names would still compile.
    return std::string(SCENE_NAMES[static_cast<int>(SceneManager::Instance()->GetNowScene())]);
}

bool IsSceneName(std::string_view name) {
    return name == NO_SLOT || std::ranges::find(SCENE_NAMES, name) != std::end(SCENE_NAMES);
}

bool IsFading() {
    return SceneManager::Exists() && SceneManager::Instance()->GetFadeFlg();
}

int LayerCount() {
    return SceneManager::Exists() ? SceneManager::Instance()->LayerCount() : 0;
}

}  // namespace brisken::screen_reader
