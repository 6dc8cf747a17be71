/*
 * Describes the current state of the game as one line of JSON, for a script's reader to decide
 * what to do next. It gathers what the screen reader, the world and the preference store report,
 * and runs no frame.
 */
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

namespace brisken {
namespace {

using Json = nlohmann::ordered_json;

// The account's password. Dumps end up in logs, and it differs from run to run.
constexpr std::string_view SECRET_PREF = "DEFINE_TAKEOVER_ID";

// Centres are rounded to whole layout units, so 374.6 becomes 375.
Json Buttons() {
    Json buttons = Json::array();
    for (const auto& view : screen_reader::TappableButtons()) {
        buttons.push_back({{"name", view.name},
                           {"caption", view.Caption()},
                           {"x", std::lround(view.center.x)},
                           {"y", std::lround(view.center.y)}});
    }
    return buttons;
}

// Starting from object() gives {} for an empty store, where a default Json would give null. The
// visit unwraps the variant, so numbers stay numbers in the output.
Json Preferences() {
    Json prefs = Json::object();
    for (const auto& [key, value] : PrefStore::Get().Values()) {
        if (key != SECRET_PREF) prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return prefs;
}

}  // namespace

std::string Driver::Dump() const {
    const Json dump = {
        {"frame", Time::Frame()},
        {"scene", screen_reader::SceneName()},
        {"layers", screen_reader::LayerCount()},
        {"objects", World::Get().ObjectCount()},
        {"texts", screen_reader::VisibleTexts()},
        {"buttons", Buttons()},
        {"prefs", Preferences()},
        {"sounds", screen_reader::PlayingSounds()},
    };
    // An indent of -1 keeps it on one line. Text that is not valid UTF-8 gets a replacement
    // character, where the default handler would throw.
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace brisken
